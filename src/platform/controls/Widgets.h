#pragma once
// Qt widgets behind the windowed controls and the labels. Each forwards its
// input to the control, which passes it on to the window's dispatcher.
#include "Controls.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>

MouseArgs mouseArgs(const QMouseEvent* e);

// A design colour as Qt draws it.
QColor qcolor(Color c);

// Panels, labels and pictures inside panels: painted here from the control.
class ControlWidget : public QWidget {
public:
    ControlWidget(Control& c, QWidget* parent);
    Control& control;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override { mousePressEvent(e); }
};

class EditWidget : public QLineEdit {
public:
    EditWidget(Edit& e, QWidget* parent);
    Edit& edit;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

class MemoWidget : public QPlainTextEdit {
public:
    MemoWidget(Memo& m, QWidget* parent);
    Memo& memo;

protected:
    bool viewportEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
};

class GridWidget : public QTableWidget {
public:
    GridWidget(Grid& g, QWidget* parent);
    Grid& grid;
    bool syncing = false;
};

// Paints a label's text: used by labels and the captions of captioned edits.
void paintLabelText(QPainter& p, const QRect& r, const QString& text, const QFont& font, Color color, int flags,
                    bool enabled);
