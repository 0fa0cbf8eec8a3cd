// The printer's page preview, opened from the summary's 印刷, draws its
// text at a quarter of the point size of the application's font, which it
// inherits: that font must have a point size.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPageSetupDialog>
#include <QPrinter>

namespace mirute::test {
namespace {

QStringList* fontWarnings = nullptr;

void KeepFontWarnings(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (fontWarnings && message.contains("QFont")) fontWarnings->append(message);
}

TEST(PrintPreviewFont, ThePagePreviewGetsAFontSize)
{
    QStringList warnings;
    fontWarnings = &warnings;
    const QtMessageHandler before = qInstallMessageHandler(KeepFontWarnings);
    {
        QPrinter printer;
        QPageSetupDialog dialog(&printer);
        dialog.show();
        dialog.grab();
    }
    qInstallMessageHandler(before);
    fontWarnings = nullptr;
    EXPECT_GT(QApplication::font().pointSizeF(), 0);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join("\n").toStdString();
}

}  // namespace
}  // namespace mirute::test
