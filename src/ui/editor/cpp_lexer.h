// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The C/C++ syntax colouring of the editor (the editor's lexer): comments green
// italic, preprocessor lines fuchsia bold, identifiers black bold, reserved
// words blue bold, numbers red, strings navy, on white. No fold regions.
#include <Qsci/qscilexercpp.h>

#include <QFont>

namespace csedit {

class CppLexer : public QsciLexerCPP {
  Q_OBJECT

 public:
  explicit CppLexer(QObject* parent = nullptr);

  QColor defaultColor(int style) const override;
  QFont defaultFont(int style) const override;
  QColor defaultPaper(int style) const override;

  // Every style takes the family and size of `font`, keeping its own weight
  // and slant.
  void SetBaseFont(const QFont& font);

  // Puts the lexer module and its settings into the editor's current
  // document, where Scintilla keeps them: once the lexer is set on the editor,
  // and again for every new document the editor shows.
  void AttachToDocument();

  static bool IsBoldStyle(int style);
  static bool IsItalicStyle(int style);

 private:
  QFont StyleFont(int style) const;

  QFont base_;
};

}  // namespace csedit
