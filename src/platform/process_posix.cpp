// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starting and waiting for a program on Linux: posix_spawn, terminal windows, exit status.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <thread>
#include <vector>

#include "platform/process.h"
#include "platform/process_arguments.h"
#include "platform/process_terminal.h"

extern char** environ;

namespace platform {
namespace {

bool IsRunnableFile(const std::string& path, bool* exists) {
  struct stat info;
  *exists = ::stat(path.c_str(), &info) == 0;
  return *exists && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// A relative path as the program started in `folder` will take it.
std::string InFolder(const std::string& path, const std::string& folder) {
  if (folder.empty() || path.empty() || path[0] == '/') return path;
  return folder + "/" + path;
}

// Finds a program as execvp in `folder` would. Empty, with *error set to
// ENOENT or EACCES, when there is nothing that can be run.
std::string SearchProgram(const std::string& name, const std::string& folder, int* error) {
  *error = ENOENT;
  if (name.empty()) return {};
  bool exists = false;
  if (name.find('/') != std::string::npos) {
    if (IsRunnableFile(InFolder(name, folder), &exists)) return name;
    if (exists) *error = EACCES;
    return {};
  }
  const char* variable = std::getenv("PATH");
  std::string path = variable != nullptr ? variable : "/bin:/usr/bin";
  std::string::size_type start = 0;
  for (;;) {
    auto end = path.find(':', start);
    std::string entry = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
    std::string candidate = (entry.empty() ? std::string(".") : entry) + "/" + name;
    if (IsRunnableFile(InFolder(candidate, folder), &exists)) return candidate;
    if (exists) *error = EACCES;
    if (end == std::string::npos) return {};
    start = end + 1;
  }
}

class LiveSystem : public TerminalSystem {
 public:
  std::string Variable(const std::string& name) const override {
    const char* value = std::getenv(name.c_str());
    return value != nullptr ? value : "";
  }
  std::string FindProgram(const std::string& name) const override {
    int error = 0;
    return SearchProgram(name, {}, &error);
  }
  std::string ResolveLinks(const std::string& path) const override {
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr) return path;
    std::string result = resolved;
    std::free(resolved);
    return result;
  }
};

// Runs the program's words ("$@", never read as shell text), leaves its exit
// status in the file named first and everything it printed (standard output
// and error together) in the file named second while showing it as well and,
// when it failed and a window was asked for (third word "1"), keeps the
// terminal window open until a key is pressed. The status is the program's
// own, not tee's: it comes back through its file.
constexpr const char* kKeptOpenOnFailureScript =
    "status_file=$1; output_file=$2; keep_open=$3; shift 3; "
    "{ \"$@\"; printf '%d' \"$?\" > \"$status_file\"; } 2>&1 | tee \"$output_file\"; "
    "read -r status < \"$status_file\"; status=${status:-1}; "
    "if [ \"$status\" -ne 0 ] && [ \"$keep_open\" = 1 ]; then printf '\\n%s' 'Нажмите любую клавишу...'; "
    "stty -icanon -echo min 1 time 0 2>/dev/null; dd bs=1 count=1 >/dev/null 2>&1; fi; "
    "exit \"$status\"";

// Whether a failed program's terminal window waits for a key.
enum class KeepOpen { No, Yes };

std::vector<std::string> KeptOpenOnFailure(const std::string& statusFile, const std::string& outputFile,
                                           KeepOpen keepOpen, const std::vector<std::string>& words) {
  std::vector<std::string> wrapped{"/bin/sh", "-c", kKeptOpenOnFailureScript, "sh", statusFile, outputFile,
                                   keepOpen == KeepOpen::Yes ? "1" : "0"};
  wrapped.insert(wrapped.end(), words.begin(), words.end());
  return wrapped;
}

// An empty file of this user's only (mkstemp: mode 0600), named after its
// purpose; empty (errno set) on failure.
std::string MakePrivateFile(const char* purpose) {
  const char* folder = std::getenv("TMPDIR");
  std::string path = std::string(folder != nullptr && *folder != '\0' ? folder : "/tmp") + "/csedit-" + purpose +
                     "-XXXXXX";
  int fd = ::mkstemp(path.data());
  if (fd < 0) return {};
  ::close(fd);
  return path;
}

void RemoveFile(const std::string& path) {
  if (!path.empty()) ::unlink(path.c_str());
}

// The whole content of a file, which is then removed.
std::string TakeOutputFile(const std::string& path) {
  std::string content;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd >= 0) {
    char buffer[65536];
    ssize_t got;
    while ((got = ::read(fd, buffer, sizeof buffer)) != 0) {
      if (got < 0) {
        if (errno == EINTR) continue;
        break;
      }
      content.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
  }
  RemoveFile(path);
  return content;
}

// The status a program left in its file; nothing when it left none.
std::optional<int> TakeStatusFile(const std::string& path) {
  std::optional<int> status;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd >= 0) {
    char text[16] = {};
    ssize_t got = ::read(fd, text, sizeof text - 1);
    if (got > 0) status = std::atoi(text);
    ::close(fd);
  }
  ::unlink(path.c_str());
  return status;
}

// A process that is no longer held still has to be collected when it ends,
// whenever that is, so that it does not linger as a zombie; its files go then.
void ReapWhenEnded(pid_t pid, std::string statusFile, std::string outputFile) {
  std::thread([pid, statusFile = std::move(statusFile), outputFile = std::move(outputFile)] {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    RemoveFile(statusFile);
    RemoveFile(outputFile);
  }).detach();
}

int Spawn(const std::vector<std::string>& words, const std::string& folder, pid_t* pid) {
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  for (const auto& word : words) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);

  // The program starts with no blocked signals and default signal actions,
  // whatever the editor's own threads have set.
  posix_spawnattr_t attributes;
  ::posix_spawnattr_init(&attributes);
  sigset_t none;
  sigemptyset(&none);
  ::posix_spawnattr_setsigmask(&attributes, &none);
  sigset_t all;
  sigfillset(&all);
  ::posix_spawnattr_setsigdefault(&attributes, &all);
  ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  // It starts in the folder it was given, not in whatever the editor's own is.
  posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  int error = folder.empty() ? 0 : ::posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  if (error == 0) error = ::posix_spawnp(pid, argv[0], &actions, &attributes, argv.data(), environ);
  ::posix_spawn_file_actions_destroy(&actions);
  ::posix_spawnattr_destroy(&attributes);
  return error;
}

}  // namespace

Process::~Process() { Release(); }

void Process::Release() {
  if (handle_ == 0) return;
  pid_t pid = static_cast<pid_t>(handle_);
  handle_ = 0;
  int status = 0;
  if (::waitpid(pid, &status, WNOHANG) == 0) {
    ReapWhenEnded(pid, std::move(statusFile_), std::move(outputFile_));
  } else {
    RemoveFile(statusFile_);
    RemoveFile(outputFile_);
  }
  statusFile_.clear();
  outputFile_.clear();
}

int Process::Start(const std::string& commandLine, ConsoleWindow console, const std::string& folder) {
  std::vector<std::string> words = SplitAtBlanks(commandLine);
  if (words.empty()) return ENOENT;
  LiveSystem system;
  const bool inTerminal = console != ConsoleWindow::None && HasGraphicalSession(system);
  // The wrapper or the terminal itself would start anyway; a program that
  // cannot be run must still be reported as such.
  if (inTerminal || console == ConsoleWindow::NewKeptOpenOnFailure) {
    int error = 0;
    if (SearchProgram(words[0], folder, &error).empty()) return error;
  }
  std::string statusFile;
  std::string outputFile;
  // Removes the files when the start fails; returns the error.
  auto failed = [&](int error) {
    RemoveFile(statusFile);
    RemoveFile(outputFile);
    return error;
  };
  if (console == ConsoleWindow::NewKeptOpenOnFailure) {
    statusFile = MakePrivateFile("status");
    if (statusFile.empty()) return errno;
    outputFile = MakePrivateFile("output");
    if (outputFile.empty()) return failed(errno);
    // Without a desktop there is no window to keep open: the output goes to
    // the editor's own and nothing waits for a key.
    words = KeptOpenOnFailure(statusFile, outputFile, inTerminal ? KeepOpen::Yes : KeepOpen::No, words);
  }
  if (inTerminal) {
    words = TerminalArguments(system, words);
    if (words.empty()) return failed(kNoTerminalEmulator);
  }
  pid_t pid = 0;
  int error = Spawn(words, folder, &pid);
  if (error != 0) return failed(error);
  Release();
  handle_ = pid;
  statusFile_ = std::move(statusFile);
  outputFile_ = std::move(outputFile);
  exitStatus_.reset();
  output_.clear();
  return 0;
}

bool Process::Running() {
  if (handle_ == 0) return false;
  int status = 0;
  pid_t result;
  do {
    result = ::waitpid(static_cast<pid_t>(handle_), &status, WNOHANG);
  } while (result < 0 && errno == EINTR);
  if (result == 0) return true;
  handle_ = 0;  // ended and collected
  if (!outputFile_.empty()) {
    output_ = TakeOutputFile(outputFile_);
    outputFile_.clear();
  }
  if (!statusFile_.empty()) {
    exitStatus_ = TakeStatusFile(statusFile_);
    statusFile_.clear();
  } else if (result > 0 && WIFEXITED(status)) {
    exitStatus_ = WEXITSTATUS(status);
  } else if (result > 0 && WIFSIGNALED(status)) {
    exitStatus_ = 128 + WTERMSIG(status);  // as a shell reports it
  }
  return false;
}

std::optional<int> Process::ExitStatus() {
  Running();  // collects an ended process
  return exitStatus_;
}

std::string Process::Output() {
  Running();  // collects an ended process
  return output_;
}

bool Process::WaitFor(int milliseconds) {
  using Clock = std::chrono::steady_clock;
  // Polled in short steps: waitpid has no time limit of its own.
  constexpr auto kStep = std::chrono::milliseconds(5);
  auto deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
  while (Running()) {
    if (milliseconds >= 0 && Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(kStep);
  }
  return true;
}

}  // namespace platform
