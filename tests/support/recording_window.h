// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a command does that can be seen from outside, noted in order: a log of
// steps, the editor's lines that note their loads and saves, and a window
// that notes what it would show. For the commands' tests below the window,
// on every platform.
#include <chrono>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/files/editor_text.h"
#include "core/program/command_window.h"
#include "core/program/platform_mode.h"
#include "core/toolchain/scripts.h"
#include "platform/working_directory.h"
#include "support/memory_lines.h"

namespace testsupport {

using Steps = std::vector<std::string>;

// Everything a command does that can be seen from outside, in order. The
// working directory and the script file are looked at before each step: a
// change shows as "enter <folder>" or "write <script>" just before the step
// that follows it.
class StepLog {
 public:
  StepLog(std::string root, csedit::Mode mode)
      : root_(std::move(root)), script_(csedit::ScriptFileName(mode)), folder_(platform::CurrentDirectory()) {}

  void Note(const std::string& step) {
    LookAtTheFiles();
    steps_.push_back(WithoutRoot(step));
  }
  // The steps, with a last change of the files noted.
  const Steps& Finished() {
    LookAtTheFiles();
    return steps_;
  }

 private:
  void LookAtTheFiles() {
    const std::string folder = platform::CurrentDirectory();
    if (folder != folder_) {
      folder_ = folder;
      steps_.push_back("enter " + WithoutRoot(folder));
    }
    if (!scriptWritten_ && std::filesystem::is_regular_file(folder + "/" + script_)) {
      scriptWritten_ = true;
      steps_.push_back("write " + script_);
    }
  }
  std::string WithoutRoot(std::string text) const {
    for (std::size_t at = text.find(root_); at != std::string::npos; at = text.find(root_)) {
      text.replace(at, root_.size(), "<root>");
    }
    return text;
  }

  std::string root_;
  std::string script_;
  std::string folder_;
  bool scriptWritten_ = false;
  Steps steps_;
};

// The editor's lines, noting each load and each save that went through.
class RecordedLines : public MemoryLines {
 public:
  RecordedLines(std::string joined, StepLog& log) : MemoryLines(std::move(joined)), log_(log) {}
  void CommitLoad(bool hasLines, csedit::Progress& progress) override {
    MemoryLines::CommitLoad(hasLines, progress);
    log_.Note("load");
  }
  void MarkSaved() override {
    MemoryLines::MarkSaved();
    log_.Note("save");
  }

 private:
  StepLog& log_;
};

// What the window shows, noted: the caption, the status text, the compiler
// marks and the errors; the file dialogs are answered from `answers` (noted
// as "dialog open" or "dialog save"); a wait for an outside program looks
// every millisecond whether it still runs.
class RecordingWindow : public csedit::CommandWindow {
 public:
  RecordingWindow(std::string joined, StepLog& log) : lines_(std::move(joined), log), log_(log) {}

  std::optional<std::string> ChooseFile(csedit::FileDialogKind kind) override {
    log_.Note(kind == csedit::FileDialogKind::Open ? "dialog open" : "dialog save");
    if (answers.empty()) return std::nullopt;
    std::optional<std::string> answer = answers.front();
    answers.pop_front();
    return answer;
  }
  void ShowError(const std::string& message) override { log_.Note("error " + message); }
  void SetCaption(const std::string& caption) override { log_.Note("caption " + caption); }
  void SetStatusText(const std::string& text) override { log_.Note("status " + text); }
  csedit::EditorText& Text() override { return lines_; }
  // "marks none", or "marks" and each message's place and severity.
  void ShowCompilerMessages(const std::vector<csedit::CompilerMessage>& messages) override {
    std::string step = messages.empty() ? "marks none" : "marks";
    for (const auto& message : messages) {
      step += " " + std::to_string(message.line) + ":" + std::to_string(message.column) +
              (message.severity == csedit::MessageSeverity::Error ? " error" : " warning");
    }
    log_.Note(step);
  }
  std::unique_ptr<csedit::Progress> StartLongWork() override { return std::make_unique<csedit::NoProgress>(); }
  void WaitWhile(const std::function<bool()>& running) override {
    while (running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  RecordedLines& lines() { return lines_; }
  std::deque<std::optional<std::string>> answers;  // nullopt: the dialog is cancelled

 private:
  RecordedLines lines_;
  StepLog& log_;
};

}  // namespace testsupport
