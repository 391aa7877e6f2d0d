#include "app/WindowLayout.h"

#include "widgets/ButtonEx.h"
#include "widgets/LayoutFile.h"
#include "widgets/PictureBox.h"
#include "widgets/SystemColors.h"

#include <QPixmap>

namespace {

QWidget* parentOf(QWidget* window, const PropertyStore& store)
{
    const QString name = store.read(QStringLiteral("Parent"), QString()).toString();
    if (name == window->objectName())
        return window;
    QWidget* parent = window->findChild<QWidget*>(name);
    Q_ASSERT_X(parent, "WindowLayout", "a control's parent must come before it in the layout");
    return parent;
}

QPoint placeOf(const PropertyStore& store)
{
    return {store.read(QStringLiteral("Left"), 0).toInt(), store.read(QStringLiteral("Top"), 0).toInt()};
}

void buildContainers(QWidget* window)
{
    LayoutFile file;
    file.load(QStringLiteral(":/layout/containers.ini"));
    for (const QString& name : file.sectionNames()) {
        const PropertyStore& store = *file.find(name);
        auto* box = new PictureBox(parentOf(window, store));
        box->setObjectName(name);
        box->setGeometry(QRect(placeOf(store), QSize(store.read(QStringLiteral("Width"), 0).toInt(),
                                                     store.read(QStringLiteral("Height"), 0).toInt())));
        const QString picture = store.read(QStringLiteral("Picture"), QString()).toString();
        if (!picture.isEmpty())
            box->setPicture(QPixmap(picture));
        if (store.read(QStringLiteral("BackColor"), QVariant()).isValid())
            box->setBackColor(SystemColors::toColor(store.read(QStringLiteral("BackColor"), quint32(0)).toUInt()));
    }
}

void buildButtons(QWidget* window)
{
    LayoutFile file;
    file.load(QStringLiteral(":/layout/window.ini"));
    for (const QString& name : file.sectionNames()) {
        const PropertyStore& store = *file.find(name);
        auto* button = new ButtonEx(store, parentOf(window, store));
        button->setObjectName(name);
        button->move(placeOf(store));
        button->setToolTip(store.read(QStringLiteral("ToolTip"), QString()).toString());
        // Where two controls overlap, the one created earlier lies on top: a
        // panel's background button goes beneath the buttons placed on it.
        button->lower();
    }
}

}  // namespace

void WindowLayout::build(QWidget* window)
{
    buildContainers(window);
    buildButtons(window);
}
