#pragma once
#include <QFont>
#include <QLineEdit>
#include <functional>

namespace mirute {

// An answer box: reports clicks, and hands every edit from the keyboard to
// onEdited, which keeps what the keypad can type (fullwidth digits and "．"
// become their ASCII forms) and shows it with Show. A character the keypad
// cannot type never reaches the box.
class AnswerBox : public QLineEdit {
public:
    AnswerBox(QWidget* parent, const QString& name, const QRect& place, const QFont& font);
    std::function<void()> onClick;
    std::function<void(const QString&)> onEdited;

    // The answer as the seat holds it. Answering an edit, only what was
    // left out goes, the cursor staying after the characters kept;
    // otherwise the text is replaced and the cursor goes to its end.
    void Show(const QString& text);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool editing_ = false;
};

}  // namespace mirute
