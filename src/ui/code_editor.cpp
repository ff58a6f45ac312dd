// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// CodeEditor: the QScintilla editor with its line list, loading, font and notifications.
#include "ui/code_editor.h"

#include <Qsci/qscicommandset.h>

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMetaObject>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <utility>
#include "core/editing/font_size.h"
#include "core/program/errors.h"
#include "ui/editor/cpp_lexer.h"
#include "ui/editor/edit_commands.h"
#include "ui/editor/gutter.h"

namespace csedit {
namespace {

using B = QsciScintillaBase;

// Scintilla's cache of measured text pieces: room for the distinct words of
// a line of a megabyte.
constexpr unsigned long kPositionCacheEntries = 0x10000;
// The mouse rests this long on an underline before its message shows.
constexpr unsigned long kMessageDwellMs = 500;

QString EditorFontFamily() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
  const QStringList families = QFontDatabase::families();
#else
  const QStringList families = QFontDatabase().families();
#endif
  if (families.contains(QStringLiteral("Courier New"))) return QStringLiteral("Courier New");
  // A metric twin of Courier New where it is not installed.
  return QStringLiteral("Liberation Mono");
}

void SetStyleFont(editor::SciChannel& view, int style, const QFont& font, bool bold) {
  const QByteArray family = font.family().toUtf8();
  view.SendText(B::SCI_STYLESETFONT, style, family.constData());
  view.Send(B::SCI_STYLESETSIZEFRACTIONAL, style, static_cast<long>(font.pointSizeF() * static_cast<int>(B::SC_FONT_SIZE_MULTIPLIER)));
  view.Send(B::SCI_STYLESETBOLD, style, bold ? 1 : 0);
  view.Send(B::SCI_STYLESETITALIC, style, 0);
}

// Changes made by the program (line list, loading) rather than the user.
class ProgramEdit {
 public:
  explicit ProgramEdit(int& depth) : depth_(depth) { ++depth_; }
  ~ProgramEdit() { --depth_; }
  ProgramEdit(const ProgramEdit&) = delete;
  ProgramEdit& operator=(const ProgramEdit&) = delete;

 private:
  int& depth_;
};

}  // namespace

CodeEditor::CodeEditor(QWidget* parent) : QsciScintilla(parent) {
  nativeKeys_ = editor::NativeKeysOfPlatform(QGuiApplication::platformName().toStdString());
  ApplyBaseSettings();
  connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
          [this](int position, int type, const char*, int length, int, int, int, int, int, int) {
            OnModified(position, type, length);
          });
  connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int) { OnUiUpdated(); });
  connect(this, &QsciScintillaBase::SCN_DWELLSTART, this, &CodeEditor::OnDwellStart);
  connect(this, &QsciScintillaBase::SCN_DWELLEND, this, [](int, int, int) { QToolTip::hideText(); });
  // QScintilla counts the caret's column from the start of its line after
  // every change for a signal the editor does not use: in a line of a
  // megabyte that is milliseconds a key.
  disconnect(this, SIGNAL(SCN_UPDATEUI(int)), this, SLOT(handleUpdateUI(int)));
}

editor::LineMoves CodeEditor::FollowLines() {
  return {[this](int line, int breaks, bool atLineStart) {
            bookmarks_.Inserted(line, breaks, atLineStart);
            trimming_.LinesInserted(line, breaks, atLineStart);
          },
          [this](int line, int breaks) {
            bookmarks_.Deleted(line, breaks);
            trimming_.LinesDeleted(line, breaks);
          },
          [this] { FitLineNumbers(); }};
}

editor::TextLoad::Editor CodeEditor::LoadSteps() {
  return {[this] {
            typingRun_.End();
            FlushChangeMarks();
          },
          [this](std::string_view text) { ReplaceAllText(text); },
          [this] {
            changes_.Drop();
            ForgetLineState();
          },
          [this] { DocumentShown(); }};
}

QAccessibleInterface* CodeEditor::NewAccessibleInterface() {
  return new editor::EditorAccessible(this, view_, readerOffsets_);
}

void CodeEditor::ApplyBaseSettings() {
  // Only the notifications the editor uses: those before a change. QScintilla
  // answers those after a change by counting characters from the start of the
  // text for its accessibility events, which costs each keystroke time that
  // grows with the text.
  view_.Send(SCI_SETMODEVENTMASK, SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE);
  view_.Send(SCI_SETUNDOCOLLECTION, 1);
  ClearKeyBindings();

  lexer_ = new CppLexer(this);
  lexer_->SetBaseFont(QFont(EditorFontFamily(), 11));
  setLexer(lexer_);  // the document is still empty: colouring it costs nothing
  ApplyDocumentSettings();
  // Style what is shown at once and the text before it when idle, so that a
  // jump into a large file paints without styling everything before it, and
  // opening one does not style the whole text in the background.
  view_.Send(SCI_SETIDLESTYLING, SC_IDLESTYLING_TOVISIBLE);
  // Room in Scintilla's cache of measured text pieces for the pieces of a
  // long line: it lays out the whole line after each change, and measures
  // again every piece the cache has no room for (1,024 by default).
  view_.Send(SCI_SETPOSITIONCACHE, kPositionCacheEntries);
  // No annotations: the editor shows none, and while QScintilla keeps them
  // on, Scintilla asks every line for its annotation whenever a document is
  // shown and whenever lines are added (40 ms and more for 100 MB).
  view_.Send(SCI_ANNOTATIONSETVISIBLE, ANNOTATION_HIDDEN);

  view_.Send(SCI_SETVIRTUALSPACEOPTIONS, SCVS_USERACCESSIBLE | SCVS_RECTANGULARSELECTION);
  view_.Send(SCI_SETCARETLINEVISIBLE, 0);
  view_.Send(SCI_SETEDGEMODE, EDGE_NONE);
  // The text in black on white; a matching bracket pair bold in the same colours.
  for (int style : {STYLE_DEFAULT, STYLE_BRACELIGHT, STYLE_BRACEBAD}) {
    view_.SendColour(SCI_STYLESETFORE, style, QColor(Qt::black));
    view_.SendColour(SCI_STYLESETBACK, style, QColor(Qt::white));
  }

  editor::SetUpGutter(*this);
  markup_.SetUp();
  compilerMarks_.SetUp();
  // How long the mouse rests before an underline's message shows.
  view_.Send(SCI_SETMOUSEDWELLTIME, kMessageDwellMs);
  trimming_.Restart(0);
  ApplyFont();
}

void CodeEditor::ApplyDocumentSettings() {
  view_.Send(SCI_SETCODEPAGE, SC_CP_UTF8);
  view_.Send(SCI_SETEOLMODE, SC_EOL_LF);
  view_.Send(SCI_SETTABWIDTH, editor::kTabWidth);
  view_.Send(SCI_SETUSETABS, 0);
  view_.Send(SCI_SETINDENT, editor::kBlockIndent);
  lexer_->AttachToDocument();
}

void CodeEditor::ClearKeyBindings() {
  // Every key goes through the editor's own table: Scintilla's bindings and
  // QScintilla's command set would otherwise still take keys such as Ctrl+D.
  standardCommands()->clearKeys();
  standardCommands()->clearAlternateKeys();
  view_.Send(SCI_CLEARALLCMDKEYS);
}

void CodeEditor::ApplyFont() {
  QFont font(EditorFontFamily());
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setPointSizeF(PointSizeOfHeight(fontHeight_, logicalDpiY()));
  lexer_->SetBaseFont(font);
  SetStyleFont(view_, STYLE_DEFAULT, font, false);
  SetStyleFont(view_, STYLE_LINENUMBER, font, false);
  SetStyleFont(view_, STYLE_BRACELIGHT, font, true);
  SetStyleFont(view_, STYLE_BRACEBAD, font, false);
  lineNumberDigits_ = 0;
  FitLineNumbers();
  bookmarkImages_ = editor::FitBookmarkImages(view_);
  viewport()->update();
}

void CodeEditor::SetFontHeight(int height) {
  fontHeight_ = height;
  ApplyFont();
}

void CodeEditor::FitLineNumbers() {
  const int digits = editor::LineNumberDigits(view_.LineCount());
  if (digits == lineNumberDigits_) return;
  lineNumberDigits_ = digits;
  editor::FitLineNumberWidth(*this, digits);
}

// --- Line list ---

int CodeEditor::LinesCount() const {
  if (noLines_ && view_.Length() == 0) return 0;
  return view_.LineCount();
}

std::string CodeEditor::Line(int index) const { return view_.LineText(index); }

std::vector<std::string> CodeEditor::AllLines() const {
  std::vector<std::string> lines;
  int count = LinesCount();
  lines.reserve(count);
  for (int i = 0; i < count; ++i) lines.push_back(Line(i));
  return lines;
}

void CodeEditor::LinesClear() {
  {
    ProgramEdit edit(programEdits_);
    view_.Send(SCI_CLEARALL);
  }
  // The clearing is a step of the undo history like any other.
  FlushChangeMarks();
  text_.Cleared();
  ForgetLineState();
  noLines_ = true;
}

void CodeEditor::LinesAdd(const std::string& line) {
  ProgramEdit edit(programEdits_);
  if (LinesCount() == 0) {
    view_.Send(SCI_CLEARALL);
    view_.SendText(SCI_APPENDTEXT, line.size(), line.data());
  } else {
    std::string text = "\n" + line;
    view_.SendText(SCI_APPENDTEXT, text.size(), text.data());
  }
  noLines_ = false;
  FlushChangeMarks();
}

void CodeEditor::LinesInsert(int index, const std::string& line) {
  int count = LinesCount();
  if (index < 0 || index > count) throw ELineIndexError(InvalidLineIndexMessage(index));
  if (index == count) {
    LinesAdd(line);
    return;
  }
  ProgramEdit edit(programEdits_);
  std::string text = line + "\n";
  view_.SendText(SCI_INSERTTEXT, view_.LineStart(index), text.c_str());
  noLines_ = false;
  FlushChangeMarks();
}

void CodeEditor::LinesInsertAsOneStep(int index, const std::vector<std::string_view>& lines) {
  editor::UndoStep step(view_);
  for (std::string_view line : lines) LinesInsert(index++, std::string(line));
}

void CodeEditor::LinesReplaceAsOneStep(const std::vector<std::string_view>& lines) {
  editor::UndoStep step(view_);
  LinesClear();
  for (std::string_view line : lines) LinesAdd(std::string(line));
}

void CodeEditor::ForgetLineState() {
  changes_.ClearMarks();
  bookmarks_.Forget();
  markup_.Off();
  compilerMarks_.Forget();
  trimming_.Restart(view_.LineOf(view_.Caret().pos));
}

// --- Loading ---

void CodeEditor::BeginLoad(std::size_t sizeHint, LoadKind kind) { load_.Begin(sizeHint, kind); }

void CodeEditor::AppendLoadChunk(const char* data, std::size_t size, Progress& progress) {
  load_.Append(data, size, progress);
}

void CodeEditor::CommitLoad(bool hasLines, Progress& progress) {
  load_.Commit(progress);
  noLines_ = !hasLines;
  // The caret is at the start already; moving it there would lay out the
  // first line, which costs seconds when that line is megabytes long.
  view_.Send(SCI_SETEMPTYSELECTION, 0);
  trimming_.Restart(0);
  FitLineNumbers();
  readerReports_.MayHaveMoved();
}

void CodeEditor::AbandonLoad() { load_.Abandon(); }

void CodeEditor::DocumentShown() {
  ApplyDocumentSettings();
  view_.Send(SCI_SETUNDOCOLLECTION, 1);
  view_.Send(SCI_SETSAVEPOINT);
}

void CodeEditor::ReplaceAllText(std::string_view text) {
  ProgramEdit edit(programEdits_);
  editor::UndoStep step(view_);
  view_.Send(SCI_CLEARALL);
  FlushChangeMarks();
  text_.Cleared();
  // What belonged to the old text goes while there is none, at no cost, as a
  // load drops it. The journal keeps which of its lines were edited: undo
  // gives them back edited.
  ForgetLineState();
  view_.SendText(SCI_APPENDTEXT, text.size(), text.data());
  FlushChangeMarks();
  // A loaded text shows no change marks.
  changes_.ClearMarks();
}

// --- Whole text ---

void CodeEditor::SetJoinedText(std::string_view joined, bool hasLines) {
  NoProgress unwatched;
  LoadTransaction load(*this, joined.size(), unwatched);
  load.Append(joined.data(), joined.size());
  load.Commit(hasLines);
}

// --- Saving ---

std::string_view CodeEditor::JoinedBytes() {
  const auto length = static_cast<std::size_t>(view_.Length());
  const char* data = view_.PointerAnswer(SCI_GETCHARACTERPOINTER);
  if (data == nullptr) return {};
  return std::string_view(data, length);
}

std::vector<int> CodeEditor::EditedLines() { return changes_.EditedLines(); }

void CodeEditor::MarkSaved() {
  view_.Send(SCI_SETSAVEPOINT);
  changes_.MarkSaved();
}

bool CodeEditor::IsLineUnsaved(int line) { return changes_.IsUnsaved(line); }

bool CodeEditor::IsLineSaved(int line) { return changes_.IsSaved(line); }

int CodeEditor::CaretLine() const { return view_.LineOf(view_.Caret().pos) + 1; }

// --- Painting ---

void CodeEditor::paintEvent(QPaintEvent* e) {
  // Colours what is about to be shown without colouring all the text before it.
  text_.StyleVisible();
  QsciScintilla::paintEvent(e);
  QPainter painter(viewport());
  painter.setClipRegion(e->region());
  editor::PaintGutterMarks(view_, {changes_.Marks(), bookmarks_, bookmarkImages_}, painter, e->rect());
}

void CodeEditor::GutterMarksChanged(int first, int last) {
  // Only the rows of those lines: QScintilla paints the rectangle around all
  // that waits to be painted, so a gutter as high as the window would make
  // the text of every line on screen be painted again with the key's line.
  const int height = viewport()->height();
  const int lineHeight = static_cast<int>(view_.Ask(SCI_TEXTHEIGHT, 0));
  const int lastLine = view_.LineCount() - 1;
  auto top = [this, lastLine](int line) {
    return static_cast<int>(view_.Ask(SCI_POINTYFROMPOSITION, 0, view_.LineStart(std::min(line, lastLine))));
  };
  const int from = std::max(0, top(first));
  const int to = last == editor::kToTheEnd ? height : std::min(height, top(last) + lineHeight);
  if (from >= to) return;
  const QRect gutter = editor::GutterRect(view_, height);
  viewport()->update(QRect(gutter.left(), from, gutter.width(), to - from));
}

// --- Notifications ---

void CodeEditor::OnModified(int position, int type, int length) {
  // Any change but the run's own typing ends it, before it is recorded.
  typingRun_.Changing();
  if (text_.Loading() || !(type & (SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE))) return;
  const bool insert = (type & SC_MOD_BEFOREINSERT) != 0;
  if (insert) readerReports_.BeforeInsert(position, length);
  else readerReports_.BeforeDelete(position, length);
  const bool undoOrRedo = (type & (SC_PERFORMED_UNDO | SC_PERFORMED_REDO)) != 0;
  if (insert) clipboard_.Inserting(position, length);
  compilerMarks_.BeforeChange(insert ? editor::EditKind::Insertion : editor::EditKind::Deletion, position, length);
  if (insert) text_.Inserted(position, length);
  else text_.Deleted(position, length);
  if (undoOrRedo) trimming_.UndoneOrRedone();
  changes_.Reported(insert ? editor::EditKind::Insertion : editor::EditKind::Deletion, position, length,
                    OriginOf(type));
  if (insert) {
    noLines_ = false;
    markup_.Inserted(position, length);
  } else {
    markup_.Deleted(position, length);
  }
}

editor::EditOrigin CodeEditor::OriginOf(int modificationType) const {
  using editor::EditOrigin;
  if (modificationType & SC_PERFORMED_UNDO) return EditOrigin::Undo;
  if (modificationType & SC_PERFORMED_REDO) return EditOrigin::Redo;
  if (trimming_.Trimming()) return EditOrigin::Trim;
  return programEdits_ > 0 ? EditOrigin::Program : EditOrigin::User;
}

void CodeEditor::OnUiUpdated() {
  FlushChangeMarks();
  readerReports_.MayHaveMoved();
  brackets_ = editor::HighlightBrackets(view_);
  markup_.Refresh();
  // Text must not change while Scintilla paints: trim a left line afterwards.
  if (!checkQueued_ && trimming_.CaretLeftItsLine()) {
    checkQueued_ = true;
    QMetaObject::invokeMethod(this, [this] { CheckCaretLine(); }, Qt::QueuedConnection);
  }
}

void CodeEditor::OnDwellStart(int position, int x, int y) {
  const std::string message = compilerMarks_.MessageAt(position);
  if (message.empty()) return;
  QToolTip::showText(viewport()->mapToGlobal(QPoint(x, y)), QString::fromStdString(message), viewport());
}

void CodeEditor::AfterUserAction() {
  FlushChangeMarks();
  readerReports_.MayHaveMoved();
  CheckCaretLine();
  brackets_ = editor::HighlightBrackets(view_);
  markup_.Refresh();
}

void CodeEditor::CheckCaretLine() {
  checkQueued_ = false;
  trimming_.CaretMoved();
}

}  // namespace csedit
