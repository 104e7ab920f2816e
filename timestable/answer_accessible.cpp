// The answer field's accessible interface: the text and editable-text interfaces over the line
// edit's own functions, its edits handed to the field with how they were made.
#include "timestable/answer_accessible.h"

#include <QAccessibleWidget>
#include <QRect>

#include "timestable/practice_view.h"

namespace timestable {

namespace {

class AnswerAccessible : public QAccessibleWidget,
                         public QAccessibleTextInterface,
                         public QAccessibleEditableTextInterface {
 public:
  explicit AnswerAccessible(AnswerField* field)
      : QAccessibleWidget(field, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
      return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.selectableText = true;
    return state;
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return field().text();
    return QAccessibleWidget::text(kind);
  }

  // The value set: the whole text at once.
  void setText(QAccessible::Text kind, const QString& text) override {
    if (kind != QAccessible::Value) return QAccessibleWidget::setText(kind, text);
    field().SetFromOutside(text, true);
  }

  // The text interface, from the line edit.
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index != 0 || !field().hasSelectedText()) return;
    *start = field().selectionStart();
    *end = *start + field().selectionLength();
  }
  int selectionCount() const override { return field().hasSelectedText() ? 1 : 0; }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int) override { field().deselect(); }
  void setSelection(int, int start, int end) override { field().setSelection(start, end - start); }
  int cursorPosition() const override { return field().cursorPosition(); }
  void setCursorPosition(int position) override { field().setCursorPosition(position); }
  QString text(int start, int end) const override { return field().text().mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(field().text().size()); }
  QRect characterRect(int) const override { return rect(); }  // three digits at most
  int offsetAtPoint(const QPoint& point) const override {
    return field().cursorPositionAt(field().mapFromGlobal(point));
  }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* start, int* end) const override {
    *start = *end = offset;
    return {};
  }

  // The editable-text interface: an insertion or a deletion is a character at a time; a
  // replacement of the whole text (a tool's "set the contents") is the text set at once.
  void insertText(int offset, const QString& text) override {
    QString whole = field().text();
    whole.insert(offset, text);
    field().SetFromOutside(whole, false);
  }
  void deleteText(int start, int end) override {
    QString whole = field().text();
    whole.remove(start, end - start);
    field().SetFromOutside(whole, false);
  }
  void replaceText(int start, int end, const QString& text) override {
    QString whole = field().text();
    const bool all = start <= 0 && end >= whole.size();
    whole.replace(start, end - start, text);
    field().SetFromOutside(whole, all);
  }

 private:
  AnswerField& field() const { return *static_cast<AnswerField*>(widget()); }
};

QAccessibleInterface* AnswerFactory(const QString& className, QObject* object) {
  if (className == QLatin1String(AnswerField::staticMetaObject.className()) && object &&
      object->isWidgetType())
    return new AnswerAccessible(static_cast<AnswerField*>(object));
  return nullptr;
}

}  // namespace

void MakeAnswerAccessible(AnswerField& field) {
  static const bool installed = [] {
    QAccessible::installFactory(&AnswerFactory);
    return true;
  }();
  (void)installed;
  // Asked for while the field was only a line edit, the interface kept would be Qt's own.
  QAccessibleInterface* kept = QAccessible::queryAccessibleInterface(&field);
  if (kept && !dynamic_cast<AnswerAccessible*>(kept))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(kept));
}

}  // namespace timestable
