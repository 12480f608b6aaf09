#include <gtest/gtest.h>

#include <latch>
#include <thread>

#include "core/results/ResultsFixture.h"
#include "core/results/ResultsStore.h"
#include "core/storage/IoError.h"
#include "support/PostgresStore.h"

using ResultsFixture::Attempt;

namespace {

using SharedStoreOn = TStoreBackendTest;
INSTANTIATE_TEST_SUITE_P(Each, SharedStoreOn, testing::Values(TStoreBackend::Sqlite, TStoreBackend::Postgres),
                         BackendName);

// The servers of several rooms start at once on a new store and store
// attempts at the same test side by side, each also storing one attempt that
// all of them hold: every attempt is there once, the test and its questions
// once, and nothing failed.
TEST_P(SharedStoreOn, ServersWritingAtOnceStoreEveryAttemptOnce) {
  constexpr int Servers = 4;
  constexpr int Each = 8;
  std::latch ready(Servers);
  std::vector<std::string> failures(Servers);
  std::vector<int> sharedAdded(Servers, 0);
  std::vector<std::thread> servers;
  for (int s = 0; s < Servers; ++s) {
    servers.emplace_back([&, s] {
      try {
        ready.arrive_and_wait();
        TOpenedStore opened = Open();
        for (int a = 0; a < Each; ++a) {
          const std::string student = "Zo\xC3\xAB " + std::to_string(s) + "-" + std::to_string(a);
          const std::string id = std::to_string(s) + "-" + std::to_string(a);
          if (!opened.Store->Add(Attempt(student, "ABCD", "ABCA"), id))
            failures[s] = student + " was taken for a stored attempt";
          if (a == Each / 2) sharedAdded[s] = opened.Store->Add(Attempt("Shared", "ABCD", "AAAA"), "shared");
        }
      } catch (const std::exception& error) {
        failures[s] = error.what();
      }
    });
  }
  for (std::thread& server : servers) server.join();
  for (const std::string& failure : failures) EXPECT_EQ(failure, "");
  EXPECT_EQ(std::count(sharedAdded.begin(), sharedAdded.end(), 1), 1);

  TOpenedStore opened = Open();
  const auto attempts = opened.Store->Attempts({.WithAnswers = true});
  ASSERT_EQ(attempts.size(), std::size_t{Servers * Each + 1});
  int named = 0;
  for (const TStoredAttempt& a : attempts) {
    named += a.Student.starts_with("Zo\xC3\xAB ");
    EXPECT_EQ(a.Right, a.Student == "Shared" ? 1 : 3) << a.Student;
  }
  EXPECT_EQ(named, Servers * Each);
  for (const char* table : {"tests", "questions"}) {
    auto count = opened.Store->Database().Prepare(std::string("SELECT COUNT(*) FROM ") + table);
    ASSERT_TRUE(count->Step());
    EXPECT_EQ(count->Int(0), table == std::string("tests") ? 1 : 4) << table;
  }
}

using PostgresStore = TStoreBackendTest;
INSTANTIATE_TEST_SUITE_P(Server, PostgresStore, testing::Values(TStoreBackend::Postgres), BackendName);

// '?' is a parameter only outside quotes and comments; values come back as
// they went in, NULL as NULL.
TEST_P(PostgresStore, MapsParametersAndReadsValuesBack) {
  auto db = Postgres::Open(Location());
  auto select = db->Prepare(
      "SELECT ?::bigint, 'why?', ? /* or? */, ?::text IS NULL, \"?column?\" FROM (SELECT 1 AS \"?column?\") q"
      " -- last?\n");
  select->Bind(1, std::int64_t{-9'007'199'254'740'993});
  select->Bind(2, std::string_view("Zo\xC3\xAB"));
  select->BindNull(3);
  ASSERT_TRUE(select->Step());
  EXPECT_EQ(select->Int(0), -9'007'199'254'740'993);
  EXPECT_EQ(select->Text(1), "why?");
  EXPECT_EQ(select->Text(2), "Zo\xC3\xAB");
  EXPECT_EQ(select->Int(3), 1);
  EXPECT_EQ(select->Int(4), 1);
  EXPECT_FALSE(select->Step());
  EXPECT_FALSE(db->HasTable("store_version"));
  TResultsStore store(std::move(db));
  EXPECT_TRUE(store.Database().HasTable("store_version"));
}

// A statement that fails inside a transaction spoils it: the commit says so
// instead of reporting success, and nothing of the transaction is kept.
TEST_P(PostgresStore, ACommitAfterAFailedStatementFails) {
  TOpenedStore opened = Open();
  TDatabase& db = opened.Store->Database();
  db.Begin();
  db.Execute("UPDATE store_version SET version = 7");
  EXPECT_THROW(db.Execute("SELECT no_such_column FROM store_version"), TIoError);
  EXPECT_THROW(db.Commit(), TIoError);
  auto version = db.Prepare("SELECT version FROM store_version");
  ASSERT_TRUE(version->Step());
  EXPECT_NE(version->Int(0), 7);
}

// A server that dropped the connection (restarted, or an administrator ended
// it) is reached again at the next transaction.
TEST_P(PostgresStore, ConnectsAgainAfterTheServerDroppedTheConnection) {
  TOpenedStore opened = Open();
  EXPECT_THROW(opened.Store->Database().Execute("SELECT pg_terminate_backend(pg_backend_pid())"), TIoError);
  EXPECT_TRUE(opened.Store->Add(Attempt("Ann", "AB", "AB"), "1"));
  EXPECT_EQ(Open().Store->Attempts({}).size(), 1u);
}

}  // namespace

// No server needed: a server that is not there, or a location that is no
// store, is refused with a message that names it and never its password.
TEST(StoreLocation, RefusesWhatItCannotOpenWithoutShowingAPassword) {
  TTempDir dir;
  const auto refusal = [&](const std::string& location) {
    try {
      OpenStoreAt(location, dir.Path().string());
    } catch (const TIoError& error) {
      return std::string(error.what());
    }
    return std::string("opened");
  };
  // Port 1 of loopback: nothing listens there.
  const std::string closed = refusal("postgresql://teacher:Se%63ret@127.0.0.1:1/school?connect_timeout=2");
  EXPECT_NE(closed.find("\"postgresql://teacher@127.0.0.1:1/school\""), std::string::npos) << closed;
  EXPECT_NE(closed.find("Connection refused"), std::string::npos) << closed;
  EXPECT_EQ(closed.find("Secret"), std::string::npos) << closed;
  EXPECT_EQ(closed.find("Se%63ret"), std::string::npos) << closed;
  const std::string foreign = refusal("mysql://teacher:Secret@host/school");
  EXPECT_NE(foreign.find("postgresql://"), std::string::npos) << foreign;
  EXPECT_EQ(foreign.find("Secret"), std::string::npos) << foreign;
  // The folder's own store, as without a location.
  EXPECT_EQ(OpenStoreAt("", dir.Path().string(), dir.File("data")).Path, dir.File("Results.sqlite"));
}
