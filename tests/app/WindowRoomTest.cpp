// A window's body in a scroll area, which scrolls to the control that gets the focus: its going
// with the focus inside it is quiet.
#include "app/WindowRoom.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A window of a small height whose body holds a column of fields, the last far below the first.
struct TallWindow {
    QWidget window;
    QScrollArea* area = nullptr;
    std::vector<QLineEdit*> fields;
    TallWindow() {
        auto* body = new QWidget;
        auto* column = new QVBoxLayout(body);
        for (int i = 0; i < 40; ++i)
            column->addWidget(fields.emplace_back(new QLineEdit));
        area = NewScrollingBody(body, &window);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(area);
        window.resize(300, 150);
        window.show();
        QApplication::setActiveWindow(&window);
        QApplication::processEvents();
    }
};

} // namespace

// Its controls go with it, and the focus moves as they go: the area, half torn down by then, is
// not asked to scroll.
TEST(ScrollingBody, GoingWithTheFocusInsideIsQuiet) {
    for (const bool wholeWindow : {false, true}) {
        auto tall = std::make_unique<TallWindow>();
        tall->fields[3]->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(tall->fields[3]->hasFocus());
        if (wholeWindow)
            tall.reset();
        else
            delete tall->area;
        QApplication::processEvents();
        SUCCEED() << wholeWindow;
    }
}
