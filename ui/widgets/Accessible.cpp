#include "ui/widgets/Accessible.h"

#include <QAccessible>

namespace mirute {

void Describe(QWidget* control, const QString& name, const QString& description)
{
    control->setAccessibleName(name);
    if (!description.isNull()) control->setAccessibleDescription(description);
}

void Announce(QWidget* control, const QString& name, const QString& description)
{
    Describe(control, name, description);
    // Sent even when the name is as before: the same mark twice is news too.
    QAccessibleEvent event(control, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

}  // namespace mirute
