#pragma once

#include <QString>
#include <QWidget>

// An embedded browser pane. Visibility and frame are the widget's own; a frame with
// a negative left or top, or larger than its container, is cropped by the container.
class WebPane : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // Starts loading the address; the caller neither waits nor checks a result.
    virtual void Navigate(const QString& url) = 0;
};
