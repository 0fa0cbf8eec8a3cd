#pragma once
#include <QString>
#include <QWidget>

#include "ui/browser/LoadableServedDrill.h"

namespace mirute {

// A QR code, drawn as large as the widget allows in black on white with
// its quiet zone, so a tablet reads it off a projector from the back of the
// classroom.
class QrCodeView : public QWidget {
public:
    explicit QrCodeView(QWidget* parent = nullptr);

    // The code of `text`; an empty code shows nothing.
    void SetCode(const QString& text, QrModules modules);
    QString Text() const { return text_; }
    int Modules() const { return modules_.width; }
    bool IsDark(int x, int y) const { return modules_.dark.at(static_cast<size_t>(y * modules_.width + x)); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    QrModules modules_;
};

}  // namespace mirute
