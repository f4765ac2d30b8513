#pragma once
#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

// The pictures of the window design, drawn by the program itself.
namespace art {

struct PictureInfo {
    const char* name; // design name of the control that shows it
    int width;
    int height;
    bool transparent;  // drawn with an alpha channel over what lies below
    bool onSurface;    // lies directly on the window surface (read by the counting methods)
};

// Every picture of the design, in no particular order.
const QList<PictureInfo>& pictures();

// The size of the picture of that design name, known without drawing it; an
// empty size for an unknown name.
QSize pictureSize(const QString& name);

// The picture of that design name, exactly width x height; a null image for
// an unknown name. The pictures are drawn once, when the program is built,
// and read from the program's resources (Pictures.cpp); where a picture is
// missing there, or `prebuilt` is off, it is drawn here and kept.
QImage picture(const QString& name);

// Small pictures of the menu items N3, N4, N9, N10, N11 (16 x 16), read or
// drawn as the pictures are.
QImage menuPicture(const QString& item);

// The menu items that have a picture.
const QStringList& menuPictureItems();

// Whether `picture` and `menuPicture` read what the build drew (on by
// default); off, they draw every picture with the routines below.
extern bool prebuilt;

// The picture of that design name, or of that menu item, drawn with the
// program's routines and brought to its final form, every call anew: what
// the build stores, and what the pictures read back must equal.
QImage drawnPicture(const QString& name);
QImage drawnMenuPicture(const QString& item);

// Replaces every pixel whose colour the counting methods recognise by a
// neighbour colour one step away, so that artwork can never be mistaken for a
// figure, a base or a hit. Pixels of colours listed in `keep` stay.
void keepOffCatalogue(QImage& image, const QList<unsigned> keep = {});

// The labels of the function keys on the notebook's keyboard: names that
// formulas use, or signs.
QStringList notebookFunctionKeys();

// The five help pages (Memo1 ... Memo5), n = 1 ... 5.
QString helpPage(int n);

// The font the help pages are laid out for: bold narrow sans serif, 12 px.
QFont helpFont();

// Size of the memo that shows help page n (n = 1 ... 5); an empty size for
// any other n. Every page fits its memo without scrolling.
QSize helpMemoSize(int n);

} // namespace art
