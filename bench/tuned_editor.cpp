// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The bare, tuned QScintilla editor that the benchmarks measure against.
#include "tuned_editor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFont>
#include <QFontDatabase>
#include <Qsci/qscilexercpp.h>

namespace bench {
namespace {

// QScintilla's own accessibility interface recounts characters from the start
// of the document on each change; a plain widget interface does not.
QAccessibleInterface* PlainAccessible(const QString& className, QObject* object) {
  if (className == QLatin1String("QsciScintilla") && object && object->isWidgetType()) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::EditableText);
  }
  return nullptr;
}

QFont EditorFont() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
  const QStringList families = QFontDatabase::families();
#else
  const QStringList families = QFontDatabase().families();
#endif
  const bool courier = families.contains(QStringLiteral("Courier New"));
  QFont font(courier ? QStringLiteral("Courier New") : QStringLiteral("Liberation Mono"));
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setPixelSize(15);
  return font;
}

QsciLexerCPP* MakeLexer(QObject* parent, const QFont& font) {
  auto* lexer = new QsciLexerCPP(parent);
  lexer->setDefaultFont(font);
  lexer->setFont(font);
  lexer->setColor(QColor(0, 128, 0), QsciLexerCPP::Comment);
  lexer->setColor(QColor(0, 128, 0), QsciLexerCPP::CommentLine);
  lexer->setColor(QColor(0, 0, 255), QsciLexerCPP::Keyword);
  lexer->setColor(QColor(255, 0, 0), QsciLexerCPP::Number);
  lexer->setColor(QColor(0, 0, 128), QsciLexerCPP::DoubleQuotedString);
  lexer->setColor(QColor(255, 0, 255), QsciLexerCPP::PreProcessor);
  return lexer;
}

}  // namespace

QsciScintilla* MakeTunedEditor(QWidget* parent) {
  auto* editor = new QsciScintilla(parent);
  // QScintilla installs its factory with the first editor; a later one is asked first.
  static bool factoryInstalled = false;
  if (!factoryInstalled) {
    QAccessible::installFactory(PlainAccessible);
    factoryInstalled = true;
  }
  const QFont font = EditorFont();
  editor->SendScintilla(QsciScintilla::SCI_SETCODEPAGE, QsciScintilla::SC_CP_UTF8);
  // Change tracking needs only the notices sent before each insertion and
  // deletion. The notices sent after them (SC_MOD_INSERTTEXT, SC_MOD_DELETETEXT)
  // make QScintilla convert the inserted bytes and count the characters from
  // the start of the document for its accessibility events, on every change.
  editor->SendScintilla(QsciScintilla::SCI_SETMODEVENTMASK,
                        QsciScintilla::SC_MOD_BEFOREINSERT | QsciScintilla::SC_MOD_BEFOREDELETE);
  editor->setFont(font);
  editor->setLexer(MakeLexer(editor, font));
  // The editor shows no fold regions; folding would make the lexer redo fold
  // levels back to the start of the text after a change at its end.
  editor->SendScintilla(QsciScintilla::SCI_SETPROPERTY, "fold", "0");
  editor->SendScintilla(QsciScintilla::SCI_SETIDLESTYLING, QsciScintilla::SC_IDLESTYLING_TOVISIBLE);
  // Room in the cache of measured text pieces for those of a long line,
  // which is laid out whole after each change (1,024 by default).
  editor->SendScintilla(QsciScintilla::SCI_SETPOSITIONCACHE, 0x10000);
  // Gutter: marks, line numbers, change bar.
  editor->setMarginsFont(font);
  editor->setMarginType(0, QsciScintilla::SymbolMargin);
  editor->setMarginWidth(0, 24);
  editor->setMarginType(1, QsciScintilla::NumberMargin);
  editor->setMarginWidth(1, QStringLiteral("00000000"));
  editor->setMarginType(2, QsciScintilla::SymbolMargin);
  editor->setMarginWidth(2, 4);
  return editor;
}

void LoadWithSetText(QsciScintilla& editor, const std::string& bytes) {
  editor.SendScintilla(QsciScintilla::SCI_SETUNDOCOLLECTION, 0);
  editor.SendScintilla(QsciScintilla::SCI_SETTEXT, bytes.c_str());
  editor.SendScintilla(QsciScintilla::SCI_EMPTYUNDOBUFFER);
  editor.SendScintilla(QsciScintilla::SCI_SETUNDOCOLLECTION, 1);
  editor.SendScintilla(QsciScintilla::SCI_SETSAVEPOINT);
}

std::string ReadWholeFile(const std::string& path) {
  std::string bytes;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return bytes;
  struct stat info;
  if (::fstat(fd, &info) == 0) {
    bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
      ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
      if (got <= 0) break;
      done += static_cast<std::size_t>(got);
    }
    bytes.resize(done);
  }
  ::close(fd);
  return bytes;
}

}  // namespace bench
