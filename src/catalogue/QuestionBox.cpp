/*
 * Sets up the question box's look once at construction and turns a left mouse release into Click.
 */
#include "catalogue/QuestionBox.h"

#include <QMouseEvent>

QuestionBox::QuestionBox(QWidget* parent)
    : QTextEdit(parent)
{
    setObjectName(QStringLiteral("Tanong"));
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setAcceptRichText(false);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(11.25);
    f.setBold(true);
    setFont(f);
    setStyleSheet(QStringLiteral("QTextEdit#Tanong { color: #FFFF00; background: #000000; }"));
    setToolTip(QStringLiteral("Click to hide the question..."));
    setPlainText(QStringLiteral("Questions...\r\n"));
}

void QuestionBox::mouseReleaseEvent(QMouseEvent* e)
{
    // The base handler runs first, so the release is handled as text input before Click; other
    // mouse buttons raise nothing.
    QTextEdit::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton)
        emit Click();
}
