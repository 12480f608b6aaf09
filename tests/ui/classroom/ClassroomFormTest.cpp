#include <httplib.h>

#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <memory>

#include "classroom/ClassroomFixture.h"
#include "core/model/TestSettings.h"
#include "core/results/ResultsStore.h"
#include "core/storage/IniStore.h"
#include "core/storage/IoError.h"
#include "support/PostgresStore.h"
#include "support/PseudoLanguage.h"
#include "support/Questions.h"
#include "support/WindowAudit.h"
#include "ui/classroom/ClassroomForm.h"
#include "ui/maker/MainForm.h"
#include "ui/maker/MakerFixture.h"
#include "ui/platform/HelpViewer.h"
#include "ui/platform/StoreSetting.h"
#include "ui/results/ResultsForm.h"

using ClassroomFixture::Field;

namespace {

// One browser in the room, talking to a classroom's server over loopback.
class TBrowser {
public:
  explicit TBrowser(int port) : Client("127.0.0.1", port) { Client.set_read_timeout(5); }

  // Joins as name (form-encoded) and, unless told not to, begins; the last reply.
  std::string Join(const TClassroomForm& room, const std::string& name, bool begin = true) {
    const std::string joined =
        Post("/api/join", "room=" + room.RoomCode().toStdString() + "&name=" + name).second;
    Token = Field(joined, "token");
    return begin ? Post("/api/start", "").second : joined;
  }
  // Answers the question on the screen with its key: "One" is A, "Two" is B.
  int AnswerRightly(const std::string& state) {
    const std::string letter = Field(state, "text") == "One" ? "A" : "B";
    return Post("/api/answer", "position=" + Field(state, "position") + "&letters=" + letter).first;
  }
  std::pair<int, std::string> Post(const std::string& path, const std::string& body) {
    const auto result =
        Client.Post(path, {{"Authorization", "Bearer " + Token}}, body, "application/x-www-form-urlencoded");
    return result ? std::pair{result->status, result->body} : std::pair{0, std::string()};
  }

  httplib::Client Client;
  std::string Token;
};

// A two-question test in the maker's folder made current, and the classroom
// window serving it on a free loopback port with one browser at hand.
class ClassroomFormTest : public MakerFixture {
protected:
  void SetUp() override {
    // The saved results store is the test's own, empty at first.
    SavedConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", Dir.File("config").c_str());
    const std::string path = Dir.File("CLASS.QWT");
    WriteTest(path, {.Description = "Class quiz"},
              {MakeQuestion("One", {"yes", "no"}, "A"), MakeQuestion("Two", {"yes", "no"}, "B")});
    Globals.CurrentTestPath = FromPath(path);
    Form = Open(0);
    ASSERT_TRUE(Form);
    Browser = std::make_unique<TBrowser>(Form->Port());
  }
  void TearDown() override { qputenv("XDG_CONFIG_HOME", SavedConfig); }

  std::unique_ptr<TClassroomForm> Open(int port) {
    auto form = std::make_unique<TClassroomForm>(Globals, TClassroomPlace{"127.0.0.1", port});
    if (!form->Start()) return nullptr;
    form->show();
    return form;
  }
  QString Cell(int row, int column) const {
    const QTableWidgetItem* item = Child<QTableWidget>(*Form, "StudentList")->item(row, column);
    return item ? item->text() : QString();
  }
  // Waits for the timer to show text in row's progress column.
  bool ListShows(int row, const QString& text) {
    return WaitUntil([&] { return Cell(row, 1) == text; });
  }
  std::vector<TStoredAttempt> Stored() { return OpenResultsStore(Dir.Path().string()).Store->Attempts({}); }
  void ExpectQuestion(const QString& question, TButton answer) {
    Dialogs.ExpectMessage(TMessageKind::RiskyConfirmation,
                          QStringLiteral("1 student is still answering. ") + question, answer);
  }

  // Types location into the Results store field and presses Use.
  void UseStore(const std::string& location) {
    Child<QLineEdit>(*Form, "StoreEdit")->setText(QString::fromStdString(location));
    Click(*Form, "UseStoreButton");
  }
  QString StoreShown() const { return Child<QLabel>(*Form, "StoreLabel")->text(); }
  // A class of one: Ann joins, answers both questions rightly and finishes.
  void AnnTakesTheTest() {
    ASSERT_EQ(Browser->AnswerRightly(Browser->Join(*Form, "Ann")), 200);
    ASSERT_EQ(Browser->AnswerRightly(Browser->Post("/api/go", "position=1").second), 200);
    ASSERT_EQ(Browser->Post("/api/finish", "").first, 200);
  }

  QByteArray SavedConfig;
  std::unique_ptr<TClassroomForm> Form;
  std::unique_ptr<TBrowser> Browser;
};

}  // namespace

TEST_F(ClassroomFormTest, StudentsJoiningOverHttpAreListedWithTheirScoresHiddenUntilShown) {
  const QString address = QStringLiteral("http://127.0.0.1:%1/").arg(Form->Port());
  EXPECT_EQ(Child<QLabel>(*Form, "AddressLabel")->text(), address);
  EXPECT_TRUE(Child<QLabel>(*Form, "RoomCodeLabel")->text().endsWith(Form->RoomCode()));
  EXPECT_EQ(MnemonicClashes(*Form), QStringList());
  EXPECT_EQ(UnnamedControls(*Form), QStringList());
  PressF1(Form.get());
  EXPECT_EQ(Help.Calls, std::vector<int>{HelpContext::Classroom});

  // A name with markup in it is shown as the student typed it.
  ASSERT_EQ(Browser->AnswerRightly(Browser->Join(*Form, "%3Cb%3EAnn%3C%2Fb%3E+%26+%22Bo%22")), 200);
  const std::string second = Browser->Post("/api/go", "position=1").second;
  ASSERT_TRUE(ListShows(0, QStringLiteral("question 2 of 2")));
  EXPECT_EQ(Cell(0, 0), QStringLiteral("<b>Ann</b> & \"Bo\""));
  // What the page reports of leaving it is the teacher's to judge.
  for (const char* seconds : {"seconds=15", "seconds=25"})
    ASSERT_EQ(Browser->Post("/api/away", seconds).first, 200);
  ASSERT_TRUE(WaitUntil([&] { return Cell(0, 3) == QStringLiteral("left the page 2\u00D7, 40 s"); }));
  ASSERT_EQ(Browser->AnswerRightly(second), 200);
  ASSERT_EQ(Browser->Post("/api/finish", "").first, 200);
  ASSERT_TRUE(ListShows(0, QStringLiteral("finished")));

  auto* list = Child<QTableWidget>(*Form, "StudentList");
  for (const bool shown : {false, true, false}) {
    EXPECT_EQ(list->isColumnHidden(2), !shown);
    EXPECT_EQ(Cell(0, 2), shown ? QStringLiteral("100%") : QString());
    Click(*Form, "ShowScoresButton");
  }
}

TEST_F(ClassroomFormTest, EndTestAsksWithNoAsDefaultThenStoresRunningAttemptsAndStopsNewStarts) {
  ASSERT_EQ(Browser->AnswerRightly(Browser->Join(*Form, "Ann")), 200);
  TBrowser late(Form->Port());
  late.Join(*Form, "Bo", false);
  ASSERT_TRUE(ListShows(0, QStringLiteral("question 1 of 2")));

  const QString question = QStringLiteral(
      "End the test for everyone?\rAnswers so far are scored and stored, and nobody can begin any more.");
  ExpectQuestion(question, TButton::No);
  Click(*Form, "EndTestButton");
  EXPECT_EQ(Cell(0, 1), QStringLiteral("question 1 of 2"));
  EXPECT_TRUE(Stored().empty());

  ExpectQuestion(question, TButton::Yes);
  Click(*Form, "EndTestButton");
  EXPECT_EQ(Cell(0, 1), QStringLiteral("finished"));
  const auto stored = Stored();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].Student, "Ann");
  EXPECT_EQ(stored[0].Source, TAttemptSource::Classroom);
  EXPECT_EQ(stored[0].Right, 1);
  EXPECT_EQ(late.Post("/api/start", "").first, 409);
  EXPECT_EQ(Cell(1, 1), QStringLiteral("joined"));

  // Nobody answers any more: the session ends without a question.
  Click(*Form, "EndSessionButton");
  EXPECT_FALSE(Form->Serving());
  EXPECT_EQ(late.Post("/api/join", "").first, 0);
  EXPECT_TRUE(Form->close());
}

TEST_F(ClassroomFormTest, ATakenPortFallsBackToAFreeOneWithANote) {
  const auto second = Open(Form->Port());
  ASSERT_TRUE(second);
  EXPECT_NE(second->Port(), Form->Port());
  EXPECT_EQ(Child<QLabel>(*second, "NoteLabel")->text(),
            QStringLiteral("Port %1 is in use by another program, so this session uses port %2.")
                .arg(Form->Port())
                .arg(second->Port()));
}

// The maker keeps one classroom open beside it; closing the maker while the
// class answers asks first, and Yes stores the attempt and stops serving.
TEST_F(ClassroomFormTest, TheMakerOpensTheClassroomOnceAndAsksBeforeClosingOnAClass) {
  TMainForm maker(Folder(), Dialogs, Help, Shell);
  maker.ClassroomPlace = {"127.0.0.1", 0};
  maker.Globals.CurrentTestPath = Globals.CurrentTestPath;
  Trigger(maker, "RunInClassroom1");
  Trigger(maker, "RunInClassroom1");  // the open window comes to the front
  const auto windows = maker.findChildren<TClassroomForm*>();
  ASSERT_EQ(windows.size(), 1);
  TClassroomForm* classroom = windows.front();
  TBrowser browser(classroom->Port());
  browser.Join(*classroom, "Ann");
  ASSERT_TRUE(WaitUntil([&] {
    return Child<QLabel>(*classroom, "SummaryLabel")->text() ==
           QStringLiteral("1 joined, 1 answering, 0 finished");
  }));

  const QString question =
      QStringLiteral("End their tests and close the classroom?\rTheir answers so far are scored and stored.");
  ExpectQuestion(question, TButton::No);
  EXPECT_FALSE(maker.close());
  EXPECT_EQ(browser.Post("/api/go", "position=0").first, 200);
  ExpectQuestion(question, TButton::Yes);
  EXPECT_TRUE(maker.close());
  EXPECT_EQ(Stored().size(), 1u);
  EXPECT_EQ(browser.Post("/api/go", "position=0").first, 0);  // nobody listens any more
}

TEST_F(ClassroomFormTest, AStoreThatCannotBeOpenedIsNamedWithoutItsPasswordAndChangesNothing) {
  const QString before = StoreShown();
  EXPECT_TRUE(before.endsWith(QStringLiteral("Results.sqlite")));
  const std::string refused = "postgresql://ann:secret@127.0.0.1:1/school";
  QString message;
  try {
    OpenStoreAt(refused, Dir.Path().string());
  } catch (const TIoError& error) {
    message = FromSystemText(error.what());
  }
  EXPECT_TRUE(message.contains(QStringLiteral("127.0.0.1:1")));
  EXPECT_FALSE(message.contains(QStringLiteral("secret")));
  Dialogs.ExpectMessage(TMessageKind::Error, message);
  UseStore(refused);

  EXPECT_EQ(StoreShown(), before);
  EXPECT_EQ(SavedResultsStore(), QString());
  AnnTakesTheTest();
  EXPECT_EQ(Stored().size(), 1u);
  // Once a student has joined, the session keeps its store.
  ASSERT_TRUE(WaitUntil([&] { return !Child<QPushButton>(*Form, "UseStoreButton")->isEnabled(); }));

  // A saved store that is down: the next classroom says so and runs on the
  // test folder's store rather than not at all.
  SaveResultsStore(QString::fromStdString(refused));
  Dialogs.ExpectMessage(
      TMessageKind::Error,
      message + QStringLiteral("\rThis session stores into the test folder's Results.sqlite "
                               "until another store is used."));
  const auto next = Open(0);
  ASSERT_TRUE(next);
  EXPECT_EQ(Child<QLabel>(*next, "StoreLabel")->text(), before);
  EXPECT_EQ(Child<QLineEdit>(*next, "StoreEdit")->text(),
            QStringLiteral("postgresql://ann@127.0.0.1:1/school"));

  // The Results window reports it too and shows nothing rather than another store.
  Dialogs.ExpectMessage(TMessageKind::Error, message);
  const TResultsForm results(Globals);
  EXPECT_FALSE(Child<QTableWidget>(results, "AttemptsGrid")->isEnabled());
}

TEST_F(ClassroomFormTest, UsingAPostgresStoreSendsTheClassAttemptsThereAndKeepsItForTheNextSession) {
  if (TestPostgres::ServerUrl().empty()) {
    if (TestPostgres::UnderCi()) FAIL() << "QUIZWELL_TEST_POSTGRES is not set";
    GTEST_SKIP() << "no PostgreSQL server: run through tests/postgres/with-postgres.sh";
  }
  const TestPostgres::TSchema schema;
  UseStore(schema.Url());
  EXPECT_EQ(StoreShown(),
            QStringLiteral("Results go to %1").arg(FromUtf8(Postgres::ShownName(schema.Url()))));
  EXPECT_EQ(SavedResultsStore(), QString::fromStdString(schema.Url()));

  AnnTakesTheTest();
  const auto stored = OpenStoreAt(schema.Url(), Dir.Path().string()).Store->Attempts({});
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].Student, "Ann");
  EXPECT_EQ(stored[0].Right, 2);
  EXPECT_TRUE(Stored().empty());
  const TResultsForm results(Globals);
  const QTableWidget* grid = Child<QTableWidget>(results, "AttemptsGrid");
  ASSERT_EQ(grid->rowCount(), 1);
  EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("Ann"));

  // The next classroom opens on the saved store.
  const auto next = Open(0);
  ASSERT_TRUE(next);
  EXPECT_EQ(Child<QLineEdit>(*next, "StoreEdit")->text(), FromUtf8(Postgres::ShownName(schema.Url())));
}

// A second device with a student's name waits until the teacher allows it
// in the window; a refused one is turned away.
TEST_F(ClassroomFormTest, AnotherDeviceContinuesAnAttemptOnlyWhenTheTeacherAllowsIt) {
  ASSERT_EQ(Browser->AnswerRightly(Browser->Join(*Form, "Ann+Lee")), 200);
  const std::string join = "room=" + Form->RoomCode().toStdString() + "&name=ann+lee&device=";
  TBrowser phone(Form->Port()), stranger(Form->Port());
  EXPECT_EQ(phone.Post("/api/join", join + std::string(40, 'p')).first, 202);
  Form->Refresh();
  ASSERT_EQ(Child<QLabel>(*Form, "RequestLabel")->text(),
            QStringLiteral("Ann Lee asks to continue on another device"));
  Click(*Form, "AllowButton");
  const auto allowed = phone.Post("/api/join", join + std::string(40, 'p'));
  EXPECT_EQ(allowed.first, 200);
  EXPECT_NE(Field(allowed.second, "chosen"), "");  // Ann's answer, on the phone now

  EXPECT_EQ(stranger.Post("/api/join", join + std::string(40, 's')).first, 202);
  Form->Refresh();
  Click(*Form, "RefuseButton");
  EXPECT_EQ(stranger.Post("/api/join", join + std::string(40, 's')).first, 403);
  Form->Refresh();
  EXPECT_FALSE(Child<QWidget>(*Form, "RequestBox")->isVisible());
}

TEST_F(ClassroomFormTest, TheWindowAndItsListAreInTheInterfacesLanguage) {
  const TPseudoLanguage language;
  auto form = Open(0);
  ASSERT_TRUE(form);
  const QString address = Child<QLabel>(*form, "AddressLabel")->text();  // the room's, not the interface's
  EXPECT_EQ(UntranslatedTexts(*form, {address}), QStringList());
  TBrowser browser(form->Port());
  browser.Join(*form, "Ann", false);
  const auto* list = Child<QTableWidget>(*form, "StudentList");
  ASSERT_TRUE(
      WaitUntil([&] { return list->item(0, 1) && list->item(0, 1)->text() == "\u00ABjoined\u00BB"; }));
  EXPECT_EQ(Child<QLabel>(*form, "SummaryLabel")->text(), "\u00AB1 joined, 0 answering, 0 finished\u00BB");
}
