// Controls make their widgets when they first show. Made late and in any
// order, the widgets must lie as making them in the design's order lays
// them: a later sibling above an earlier one where they overlap, and Tab
// going through the controls in the design's order.
#include "controls/Controls.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class Host : public ControlHost {
public:
    Host() { window.resize(400, 300); }
    QWidget* clientWidget() override { return &window; }
    void controlChanged(Control&, Change, const QRect&) override {}
    void dispatch(const std::function<void()>& handler) override { handler(); }
    void mouseDown(Control&, const MouseArgs&) override {}
    void mouseMove(Control&, const MouseArgs&) override {}
    void mouseUp(Control&, const MouseArgs&) override {}
    QWidget window;
};

// A small window: two panels, overlapping at (60, 60), and fields on the
// window and inside the second panel, half of them hidden at start.
struct Small {
    explicit Small(bool lazily)
    {
        Control::makeWidgetsLazily = lazily;
        add<Edit>("Edit1", "Form1", QRect(0, 0, 50, 20), P().hidden());
        add<Panel>("Panel1", "Form1", QRect(40, 40, 100, 100), P().hidden());
        add<Edit>("Edit2", "Form1", QRect(0, 30, 50, 20), P());
        add<Panel>("Panel2", "Form1", QRect(50, 50, 100, 100), P().hidden());
        add<Edit>("Edit3", "Panel2", QRect(5, 60, 50, 20), P());
        add<Edit>("Edit4", "Panel2", QRect(5, 80, 50, 20), P().hidden());
        add<Grid>("Grid1", "Form1", QRect(200, 0, 100, 100), P().grid(2, 2, 40, 20).hidden());
        add<Edit>("Edit5", "Form1", QRect(0, 250, 50, 20), P());
        Control::makeWidgetsLazily = true;
        host.window.show();
    }
    template <class Kind>
    void add(const char* name, const char* parent, QRect r, const P& p)
    {
        controls.push_back(std::make_unique<Kind>(host, registry, name, parent, r, p));
    }
    Control& operator[](const char* name) { return *registry.find(QString::fromUtf8(name)); }

    // Everything shown, in an order other than the design's.
    void showAll()
    {
        for (const char* name : {"Edit4", "Grid1", "Panel2", "Edit1", "Panel1"})
            (*this)[name].show();
    }
    QStringList tabOrder() const
    {
        QStringList names;
        const QWidget* window = &host.window;
        for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) && registry.find(w->objectName()))
                names << w->objectName();
        return names;
    }
    QString topAt(QPoint p) const
    {
        for (QWidget* w = host.window.childAt(p); w; w = w->parentWidget())
            if (registry.find(w->objectName()))
                return w->objectName();
        return QString();
    }

    Host host;
    ControlRegistry registry;
    std::vector<std::unique_ptr<Control>> controls;
};

} // namespace

TEST(LateWidgets, LieAndTakeTheKeyboardAsInTheDesignsOrder)
{
    Small lazy(true);
    EXPECT_EQ(lazy["Edit1"].madeWidget(), nullptr) << "hidden at start: no widget yet";
    EXPECT_EQ(lazy["Edit3"].madeWidget(), nullptr) << "inside a hidden panel: no widget yet";
    EXPECT_NE(lazy["Edit2"].madeWidget(), nullptr);
    lazy.showAll();
    Small eager(false);
    eager.showAll();

    const QStringList designOrder = {"Edit1", "Edit2", "Edit3", "Edit4", "Grid1", "Edit5"};
    EXPECT_EQ(eager.tabOrder(), designOrder);
    EXPECT_EQ(lazy.tabOrder(), designOrder);
    // The second panel lies above the first where they overlap, and the
    // field made with the second panel above both.
    for (QPoint p : {QPoint(60, 60), QPoint(60, 115)}) {
        EXPECT_EQ(eager.topAt(p), lazy.topAt(p)) << p.x() << "," << p.y();
    }
    EXPECT_EQ(lazy.topAt(QPoint(60, 60)), QStringLiteral("Panel2"));
    EXPECT_EQ(lazy.topAt(QPoint(60, 115)), QStringLiteral("Edit3"));
}

TEST(LateWidgets, KeepWhatWasWrittenBeforeTheyWereMade)
{
    Small lazy(true);
    auto& grid = static_cast<Grid&>(lazy["Grid1"]);
    grid.setCell(1, 1, QStringLiteral("4,5"));
    grid.select(1, 1);
    auto& field = static_cast<Edit&>(lazy["Edit4"]);
    field.setText(QStringLiteral("x^2"));
    lazy["Edit4"].setEnabled(false);
    ASSERT_EQ(grid.madeWidget(), nullptr);
    lazy.showAll();
    auto* table = static_cast<QTableWidget*>(grid.madeWidget());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->item(1, 1)->text(), QStringLiteral("4,5"));
    EXPECT_EQ(table->currentRow(), 1);
    EXPECT_EQ(table->currentColumn(), 1);
    auto* line = static_cast<QLineEdit*>(field.madeWidget());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), QStringLiteral("x^2"));
    EXPECT_FALSE(line->isEnabled());
}
