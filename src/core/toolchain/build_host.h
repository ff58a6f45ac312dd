#pragma once
// What the compile, run and script commands need of the main window.
#include <string>

namespace csedit {

class TProcessUTF8;

class BuildHost {
 public:
  virtual ~BuildHost() = default;
  // Writes the editor's lines to CurrentFileName (raises on failure).
  virtual void SaveCurrentFile() = 0;
  // The status bar's text.
  virtual void SetStatusText(const std::string& text) = 0;
  // The window's caption.
  virtual void SetCaption(const std::string& text) = 0;
  // ProcessUTF8_1, ProcessUTF8_2 or ProcessUTF8_3 (number 1 to 3).
  virtual TProcessUTF8& Runner(int number) = 0;
};

}  // namespace csedit
