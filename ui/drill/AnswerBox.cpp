#include "ui/drill/AnswerBox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

#include "answering/AnswerEntry.h"

namespace mirute {

namespace {

// Drops a typed character the keypad could not type before the box sees
// it, so it cannot replace a selection. Editing keys and shortcuts pass.
class RefuseOtherCharacters : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        const bool typed = !text.isEmpty() && text.front().isPrint() &&
                           !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        return typed && KeypadCharactersOnly(text.toStdString()).empty();
    }
};

}  // namespace

AnswerBox::AnswerBox(QWidget* parent, const QString& name, const QRect& place, const QFont& font)
    : QLineEdit(parent)
{
    setObjectName(name);
    setGeometry(place);
    setFont(font);
    setAutoFillBackground(true);
    installEventFilter(new RefuseOtherCharacters(this));
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!onEdited) return;
        editing_ = true;
        onEdited(text);
        editing_ = false;
    });
}

void AnswerBox::Show(const QString& shown)
{
    if (!editing_) {
        setText(shown);
        return;
    }
    // The box already holds the edit; a text it does not change keeps the
    // cursor and the box's undo steps as they are.
    if (shown == text()) return;
    const int cursor = cursorPosition() - static_cast<int>(text().size() - shown.size());
    setText(shown);
    setCursorPosition(std::max(0, cursor));
}

void AnswerBox::mousePressEvent(QMouseEvent* event)
{
    if (onClick && event->button() == Qt::LeftButton) onClick();
    QLineEdit::mousePressEvent(event);
}

}  // namespace mirute
