// The program's entry: hands the command line to the start-up sequence.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel table("Marlowen");
    table.setWindowTitle("Marlowen");
    table.resize(800, 600);
    table.show();
    return app.exec();
}
