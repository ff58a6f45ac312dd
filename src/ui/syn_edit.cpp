/*
 * Keeps the program's list of lines on top of a Scintilla document whose text is UTF-8 with a
 * single '\n' between lines. Scintilla always reports at least one line, so noLines_ records
 * whether an empty document stands for no lines or for one empty line. The methods that change the
 * list or load text update that flag, and LinesCount combines it with the document length. A load
 * must run BeginLoad, any number of AppendLoadChunk calls, then EndLoad, because undo collection
 * stays off in between. Readers copy out of the view from JoinedBytes, which the next change
 * invalidates.
 */
#include "ui/syn_edit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFont>
#include <QFontDatabase>

#include "app/errors.h"

namespace csedit {
namespace {

// QScintilla's accessibility interface counts characters from the start of
// the document on every edit and caret move, even with no screen reader: a
// plain widget interface keeps each keystroke independent of the text's size.
QAccessibleInterface* EditorAccessibleFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("csedit::TSynEdit") && object && object->isWidgetType()) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::EditableText);
  }
  // Null tells Qt to go on to other factories, so other widgets keep their usual interfaces.
  return nullptr;
}

void InstallAccessibleFactoryOnce() {
  static bool installed = false;
  if (!installed) {
    QAccessible::installFactory(EditorAccessibleFactory);
    installed = true;
  }
}

QString EditorFontFamily() {
  const QStringList families = QFontDatabase::families();
  if (families.contains(QStringLiteral("Courier New"))) return QStringLiteral("Courier New");
  // A metric twin of Courier New where it is not installed.
  return QStringLiteral("Liberation Mono");
}

}  // namespace

TSynEdit::TSynEdit(QWidget* parent) : QsciScintilla(parent) {
  InstallAccessibleFactoryOnce();
  ApplyBaseSettings();
}

TSynEdit::~TSynEdit() = default;

void TSynEdit::ApplyBaseSettings() {
  SendScintilla(SCI_SETCODEPAGE, SC_CP_UTF8);
  // Enter then inserts a lone '\n', the only break that WholeText looks for.
  SendScintilla(SCI_SETEOLMODE, SC_EOL_LF);
  // Only the notifications the editor uses.
  SendScintilla(SCI_SETMODEVENTMASK, SC_MOD_INSERTTEXT | SC_MOD_DELETETEXT);
  SendScintilla(SCI_SETUNDOCOLLECTION, 1);
  ApplyFont();
}

void TSynEdit::ApplyFont() {
  QFont font(EditorFontFamily());
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  int pixels = fontHeight_ < 0 ? -fontHeight_ : fontHeight_;
  // QFont rejects a pixel size of zero or less, so height 0 leaves the font's default size; -15
  // and 15 both give 15 pixels.
  if (pixels > 0) font.setPixelSize(pixels);
  setFont(font);
}

void TSynEdit::SetFontHeight(int height) {
  fontHeight_ = height;
  ApplyFont();
}

int TSynEdit::LinesCount() const {
  auto* self = const_cast<TSynEdit*>(this);
  // Typing does not reset noLines_, so the flag counts only while the document is empty: one typed
  // character makes the count 1.
  if (noLines_ && self->SendScintilla(SCI_GETLENGTH) == 0) return 0;
  return static_cast<int>(self->SendScintilla(SCI_GETLINECOUNT));
}

std::string TSynEdit::Line(int index) const {
  auto* self = const_cast<TSynEdit*>(this);
  // For "ab\ncd" and index 1, start is 3 and end is 5, which yields "cd" without its break.
  long start = self->SendScintilla(SCI_POSITIONFROMLINE, index);
  long end = self->SendScintilla(SCI_GETLINEENDPOSITION, index);
  std::string_view bytes = self->JoinedBytes();
  if (start < 0 || end < start || static_cast<std::size_t>(end) > bytes.size()) return {};
  return std::string(bytes.substr(start, end - start));
}

std::vector<std::string> TSynEdit::AllLines() const {
  std::vector<std::string> lines;
  int count = LinesCount();
  lines.reserve(count);
  for (int i = 0; i < count; ++i) lines.push_back(Line(i));
  return lines;
}

void TSynEdit::LinesClear() {
  SendScintilla(SCI_CLEARALL);
  noLines_ = true;
}

void TSynEdit::LinesAdd(const std::string& line) {
  // The first line gets no leading break: adding "a" and then "b" gives "a\nb". Adding an empty
  // first line leaves the document empty, and only the cleared flag makes it count as one line.
  if (LinesCount() == 0) {
    SendScintilla(SCI_CLEARALL);
    SendScintilla(SCI_APPENDTEXT, line.size(), line.data());
  } else {
    std::string text = "\n" + line;
    SendScintilla(SCI_APPENDTEXT, text.size(), text.data());
  }
  noLines_ = false;
}

void TSynEdit::LinesInsert(int index, const std::string& line) {
  int count = LinesCount();
  if (index < 0 || index > count) throw EStringListError(InvalidStringListIndexMessage(index));
  // No break follows the last line, so inserting at the document's end would glue the new text
  // onto it; LinesAdd puts the break in front.
  if (index == count) {
    LinesAdd(line);
    return;
  }
  std::string text = line + "\n";
  long position = SendScintilla(SCI_POSITIONFROMLINE, index);
  SendScintilla(SCI_INSERTTEXT, position, text.c_str());
  noLines_ = false;
}

void TSynEdit::BeginLoad(std::size_t sizeHint) {
  SendScintilla(SCI_SETUNDOCOLLECTION, 0);
  SendScintilla(SCI_CLEARALL);
  if (sizeHint > 0) SendScintilla(SCI_ALLOCATE, static_cast<unsigned long>(sizeHint));
}

void TSynEdit::AppendLoadChunk(const char* data, std::size_t size) {
  if (size > 0) SendScintilla(SCI_APPENDTEXT, static_cast<unsigned long>(size), data);
}

void TSynEdit::EndLoad(bool hasLines) {
  noLines_ = !hasLines;
  // Undo steps from before the load refer to positions in the old text, so they are dropped before
  // collection resumes.
  SendScintilla(SCI_EMPTYUNDOBUFFER);
  SendScintilla(SCI_SETUNDOCOLLECTION, 1);
  SendScintilla(SCI_SETSAVEPOINT);
  SendScintilla(SCI_GOTOPOS, 0);
}

std::string TSynEdit::WholeText() const {
  auto* self = const_cast<TSynEdit*>(this);
  std::string_view bytes = self->JoinedBytes();
  std::string text;
  if (LinesCount() == 0) return text;
  // An upper bound: "a\nb" reserves 3 + 4 = 7 bytes for the 6 of "a\r\nb\r\n".
  text.reserve(bytes.size() + 2 * static_cast<std::size_t>(LinesCount()));
  std::size_t start = 0;
  for (;;) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) {
      text.append(bytes.substr(start)).append("\r\n");
      break;
    }
    text.append(bytes.substr(start, end - start)).append("\r\n");
    start = end + 1;
  }
  return text;
}

void TSynEdit::SetJoinedText(std::string_view joined, bool hasLines) {
  // The old text is cleared before the new is copied, so joined must not view this editor's own
  // bytes.
  BeginLoad(joined.size());
  AppendLoadChunk(joined.data(), joined.size());
  EndLoad(hasLines);
}

std::string_view TSynEdit::JoinedBytes() {
  auto length = static_cast<std::size_t>(SendScintilla(SCI_GETLENGTH));
  // Scintilla makes its buffer contiguous for this call, so the whole text can be read through one
  // pointer.
  auto* data = reinterpret_cast<const char*>(SendScintilla(SCI_GETCHARACTERPOINTER));
  if (data == nullptr) return {};
  return std::string_view(data, length);
}

std::vector<int> TSynEdit::EditedLines() const {
  auto* self = const_cast<TSynEdit*>(this);
  std::vector<int> lines;
  long line = self->SendScintilla(SCI_MARKERNEXT, 0, 1u << kEditedMarker);
  while (line >= 0) {
    lines.push_back(static_cast<int>(line));
    // The search includes its starting line, so without the + 1 it would find the same line
    // forever; -1 ends the loop.
    line = self->SendScintilla(SCI_MARKERNEXT, line + 1, 1u << kEditedMarker);
  }
  return lines;
}

void TSynEdit::MarkSaved() { SendScintilla(SCI_SETSAVEPOINT); }

int TSynEdit::CaretLine() const {
  auto* self = const_cast<TSynEdit*>(this);
  long position = self->SendScintilla(SCI_GETCURRENTPOS);
  return static_cast<int>(self->SendScintilla(SCI_LINEFROMPOSITION, position)) + 1;
}

}  // namespace csedit
