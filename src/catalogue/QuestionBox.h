#pragma once

#include <QTextEdit>

// The question box: a multi-line text box with a vertical scroll bar, bold yellow
// on black. A click anywhere in it raises Click.
class QuestionBox : public QTextEdit {
    Q_OBJECT
public:
    explicit QuestionBox(QWidget* parent = nullptr);

    QString text() const { return toPlainText(); }
    void setText(const QString& text) { setPlainText(text); }

signals:
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};
