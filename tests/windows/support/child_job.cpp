// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Ends every program a Windows test program started when the test program
// ends, however it ends (a failed assertion, the watchdog's exit): a console
// left waiting for a key would otherwise hold the test's output open, and the
// test runner would wait for it.
#include <windows.h>

namespace testsupport {
namespace {

// The test program joins a job that ends its members when its last handle
// closes; the children started later join it with their parent.
bool JoinEndingJob() {
  HANDLE job = ::CreateJobObjectW(nullptr, nullptr);
  if (job == nullptr) return false;
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
  limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
  if (!::SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits) ||
      !::AssignProcessToJobObject(job, ::GetCurrentProcess())) {
    ::CloseHandle(job);
    return false;
  }
  // The handle stays open until the process ends; the system closes it then.
  return true;
}

const bool kJoined = JoinEndingJob();

}  // namespace
}  // namespace testsupport
