#pragma once
// The code editor: a QScintilla editor with the line list, loading, saving
// and change tracking that the rest of the program works with.
#include <Qsci/qsciscintilla.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "files/line_store.h"

namespace csedit {

class TSynEdit : public QsciScintilla, public LineStore {
  Q_OBJECT

 public:
  explicit TSynEdit(QWidget* parent = nullptr);
  ~TSynEdit() override;

  // --- Line list (the editor's text as UTF-8 lines without CR or LF) ---
  // An editor can hold no lines at all (as after start-up); it then shows one
  // empty line, and typing there makes it the first line.
  int LinesCount() const;
  std::string Line(int index) const;
  std::vector<std::string> AllLines() const;
  void LinesClear();
  void LinesAdd(const std::string& line);
  // Inserts before the line at index; index == count appends. Any other index
  // raises EStringListError "Invalid stringlist index N".
  void LinesInsert(int index, const std::string& line);

  // --- Loading in one update: lines joined by '\n', no break after the last ---
  void BeginLoad(std::size_t sizeHint) override;
  void AppendLoadChunk(const char* data, std::size_t size) override;
  // hasLines: false when the file held no line at all (an empty file).
  void EndLoad(bool hasLines) override;

  // --- Whole text ---
  // Every line followed by CR LF.
  std::string WholeText() const;
  // Replaces the text by one already cut into lines joined by '\n'.
  void SetJoinedText(std::string_view joined, bool hasLines);

  // --- Saving ---
  // The document's bytes: lines joined by '\n' (valid until the next change).
  std::string_view JoinedBytes() override;
  bool HasLines() const override { return LinesCount() > 0; }
  // Lines the user edited, in ascending order; their trailing blanks are not
  // part of the text handed to a save.
  std::vector<int> EditedLines() const override;
  // After a successful save: the change marks of changed lines become "saved".
  void MarkSaved() override;

  // --- Caret, font ---
  int CaretLine() const;  // 1-based
  // Character height in pixels, negated (-15 is 11 points at 96 pixels per inch).
  int FontHeight() const { return fontHeight_; }
  void SetFontHeight(int height);

 protected:
  // Marker numbers used for the state kept per line.
  enum Marker : int {
    kEditedMarker = 20,  // the user edited this line (trailing blanks are trimmed)
  };

 private:
  void ApplyBaseSettings();
  void ApplyFont();

  bool noLines_ = true;
  int fontHeight_ = -15;
};

}  // namespace csedit
