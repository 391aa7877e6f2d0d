// The floor for start-up: a bare Qt window of the viewer's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(795, 561);
    window.show();
    return app.exec();
}
