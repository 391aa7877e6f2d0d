#include "web/DesktopShell.h"

#include <QDesktopServices>
#include <QUrl>

void DesktopShell::openUrl(const QString& url)
{
    QDesktopServices::openUrl(QUrl(url));
}
