/*
 * Hands the address to QDesktopServices and returns whether it opened.
 */
#include "web/DesktopShell.h"

#include <QDesktopServices>
#include <QUrl>

bool DesktopShell::openUrl(const QString& url)
{
    return QDesktopServices::openUrl(QUrl(url));
}
