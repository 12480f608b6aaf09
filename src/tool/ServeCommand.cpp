#include <signal.h>

#include <atomic>
#include <cctype>
#include <filesystem>
#include <mutex>
#include <ostream>
#include <set>
#include <thread>

#include "classroom/Classroom.h"
#include "classroom/Server.h"
#include "core/results/ResultsStore.h"
#include "core/results/StoreLocation.h"
#include "core/storage/IoError.h"
#include "core/storage/TerminalText.h"
#include "tool/Commands.h"
#include "tool/Files.h"
#include "tool/Tool.h"

namespace fs = std::filesystem;

namespace {

constexpr int DefaultPort = 8080;

int ServeCommand(TToolContext& context) {
  const TArguments& arguments = context.Arguments;
  const std::string& testPath = arguments.Operands[0];
  RequireExistingFile(testPath);
  int port = DefaultPort;
  if (const auto value = arguments.Value("--port")) {
    std::size_t used = 0;
    try {
      port = std::stoi(*value, &used);
    } catch (const std::exception&) {
      used = 0;
    }
    if (used != value->size() || port < 0 || port > 65535) {
      Report(context.Err, "--port takes a number from 0 to 65535, not \"" + *value + "\"");
      return ExitTrouble;
    }
  }
  const std::string bind = arguments.Value("--bind").value_or("0.0.0.0");
  std::string room = NewRoomCode();
  if (const auto value = arguments.Value("--room")) {
    room = *value;
    for (char& c : room) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (!IsRoomCode(room)) {
      Report(context.Err,
             "--room takes the six-character code of an earlier session, not \"" + *value + "\"");
      return ExitTrouble;
    }
  }

  TClassroomTest test = LoadClassroomTest(testPath);
  if (test.Questions.empty()) {
    Report(context.Err, test.FileName + " has no questions");
    return ExitTrouble;
  }
  const std::string folder = fs::path(testPath).parent_path().string();
  TOpenedStore opened =
      OpenStoreAt(arguments.Value("--store").value_or(""), folder.empty() ? std::string(".") : folder);
  for (const std::string& notice : opened.Notices) Report(context.Err, notice);

  // SIGINT and SIGTERM end the server through a thread that waits for them,
  // never inside a signal handler; the server's threads inherit the mask.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  TSteadyClock clock;
  TClassroom classroom(std::move(test), room, *opened.Store, clock);
  // The console has no End Test to open a held review: each student sees
  // theirs as they finish.
  classroom.HoldReview(false);
  const TResumeReport resumed = arguments.Value("--room").has_value() ? classroom.Resume() : TResumeReport{};
  // A request's unexpected error is the teacher's to read, one line at a time.
  std::mutex errorLock;
  TClassroomServer server(classroom, [&](const std::string& what) {
    std::lock_guard guard(errorLock);
    Report(context.Err, "a student's request failed: " + what);
  });
  const int bound = server.Bind(bind, port);
  if (bound < 0) {
    pthread_sigmask(SIG_UNBLOCK, &stopSignals, nullptr);
    Report(context.Err, "cannot listen on " + bind + " port " + std::to_string(port));
    return ExitTrouble;
  }
  context.Out << "Test:      " << TerminalText(classroom.Test().FileName) << '\n'
              << "Results:   " << TerminalText(opened.Path) << '\n'
              << "Room code: " << classroom.RoomCode() << '\n';
  if (arguments.Value("--room").has_value()) {
    context.Out << "Resumed:   " << resumed.Resumed
                << " unfinished attempts; their students join again from the same device\n";
    for (const std::string& left : resumed.NotResumed)
      context.Out << "Not resumed: " << TerminalText(left) << '\n';
  }
  const std::vector<std::string> addresses = StudentAddresses(bind, bound);
  for (const std::string& address : addresses) context.Out << "Address:   " << address << '\n';
  if (addresses.empty())
    context.Out << "Address:   port " << bound << " of this machine (no network found)\n";
  context.Out << "Press Ctrl+C to end the session." << std::endl;

  // The console follows the class: a line when a student joins and when one
  // finishes (no scores: the console may be on the projector).
  std::size_t joined = 0;
  std::vector<bool> done;
  std::set<std::string> asked;
  const auto follow = [&] {
    // The console cannot answer a request: the student types the resume code
    // their first device shows.
    for (const TDeviceRequest& request : classroom.DeviceRequests())
      if (asked.insert(request.Id).second)
        context.Out
            << "Asks:      " << TerminalText(request.Name)
            << " asks to continue on another device (with the resume code their first device shows)\n";
    const std::vector<TStudentLine> students = classroom.Students();
    for (; joined < students.size(); ++joined)
      context.Out << "Joined:    " << TerminalText(students[joined].Name) << '\n';
    done.resize(students.size());
    for (std::size_t i = 0; i < students.size(); ++i) {
      if (students[i].Finished && !done[i])
        context.Out << "Finished:  " << TerminalText(students[i].Name) << '\n';
      done[i] = students[i].Finished;
    }
    context.Out.flush();
  };
  std::atomic<bool> running = true;
  std::thread stopper([&] {
    const timespec wait{0, 200'000'000};
    while (running) {
      follow();
      if (sigtimedwait(&stopSignals, nullptr, &wait) > 0) {
        server.Stop();
        return;
      }
    }
  });
  server.Run();
  running = false;
  stopper.join();
  pthread_sigmask(SIG_UNBLOCK, &stopSignals, nullptr);
  // The attempts still running are scored and stored as they stand, so a
  // later --room cannot give them back the time since.
  try {
    classroom.EndAll();
  } catch (const TIoError& error) {
    Report(context.Err, error.what());
  }
  follow();

  int finished = 0;
  const std::vector<TStudentLine> students = classroom.Students();
  for (const TStudentLine& student : students) finished += student.Finished ? 1 : 0;
  context.Out << "Session ended: " << students.size() << " joined, " << finished << " finished and stored."
              << std::endl;
  return ExitOk;
}

}  // namespace

TCommand ServeCommandEntry() {
  return {"serve",
          "TEST [--port N] [--bind ADDRESS] [--room CODE] [--store URL]",
          "run a test for the browsers of a classroom",
          "Serves TEST to the browsers of a classroom until Ctrl+C. Prints the addresses to\n"
          "type and a room code; students open the address, type the code and their name, and\n"
          "take the test as the engine runs it. Each answer is saved as it is given and every\n"
          "finished attempt goes into the results store of TEST's folder with source\n"
          "classroom. The HTTP interface: docs/classroom.md.\n\n"
          "  --port N        listen on port N (0: any free port; default 8080)\n"
          "  --bind ADDRESS  listen on ADDRESS only (default 0.0.0.0, every IPv4 address)\n"
          "  --room CODE     continue the room CODE of an earlier session (after a crash or\n"
          "                  restart): its unfinished attempts resume where they were saved\n"
          "  --store URL     store answers and attempts in the PostgreSQL database at URL\n"
          "                  (postgresql://user:password@host:port/database) instead of\n"
          "                  TEST's folder; the servers of several rooms may share one\n",
          {"--port=", "--bind=", "--room=", "--store="},
          1,
          1,
          ServeCommand};
}
