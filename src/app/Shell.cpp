#include "Shell.h"
#include "platform/art/Artwork.h"
#include "platform/state/KindGeometry.h"
#include "platform/state/Numbers.h"

const char* const AuthorNameSetting = "Мастерская «Школьная геометрия»";

Shell::Shell(MainForm& form) : Subsystem(form)
{
    t.Timer1.onTimer = [this] { Timer1Timer(); };
    t.Timer2.onTimer = [this] { Timer2Timer(); };
    t.Timer3.onTimer = [this] { Timer3Timer(); };
    t.Timer4.onTimer = [this] { Timer4Timer(); };
    t.Timer5.onTimer = [this] { Timer5Timer(); };
    m.N1.onClick = [this] { N1Click(); };
    w.Label25.onClick = [this] { Label25Click(); };
    m.N5.onClick = [this] { ShowHelpPage(w.Memo1); };
    m.N4.onClick = [this] { ShowHelpPage(w.Memo2); };
    m.N3.onClick = [this] { ShowHelpPage(w.Memo3); };
    m.N6.onClick = [this] { ShowHelpPage(w.Memo4); };
    m.N8.onClick = [this] { ShowHelpPage(w.Memo5); };
    int n = 1;
    for (Memo* page : pages()) {
        page->setText(art::helpPage(n++));
        page->onClick = [page] { page->hide(); };
    }
    w.Label12.onClick = [this] { Label12Click(); };
    w.Label3.onClick = [this] { Label3Click(); };
    w.Label5.onClick = [this] { Label5Click(); };
    w.Label16.onClick = [this] { Label16Click(); };
}

QList<Memo*> Shell::pages() const { return {&w.Memo1, &w.Memo2, &w.Memo3, &w.Memo4, &w.Memo5}; }

void Shell::FormCreate()
{
    s.AuthorName = QString::fromUtf8(AuthorNameSetting);
    f.setClientWidth(1340);
    w.Image6.show();
}

// Opening animation: the banner shrinks; once it is below 10 pixels the
// banner, the author card and the author's name go and the figure palette
// shows. The timer never stops, so the palette keeps coming back.
void Shell::Timer1Timer()
{
    w.Panel24.setHeight(w.Panel24.height() - 6);
    if (w.Panel24.height() < 10) {
        w.Panel24.hide();
        w.Panel18.hide();
        w.Label34.hide();
        w.Panel2.show();
    }
}

// The author's name typed out letter by letter.
void Shell::Timer2Timer()
{
    f.setDoubleBuffered(true);
    w.Label34.setCaption(s.AuthorName.left(w.Label34.tag()));
    w.Label34.setTag(w.Label34.tag() + 1);
}

namespace {
void blink(Control& key)
{
    key.setFontColor(key.fontColor() == sys::WindowText ? rgb(255, 0, 0) : sys::WindowText);
}
} // namespace

void Shell::Timer3Timer() { blink(w.Label132); }

void Shell::Timer4Timer() { blink(w.Label134); }

// The base slides down 7 pixels a tick and stops on the line 50 * BoxTop
// pixels below the plane centre.
void Shell::Timer5Timer()
{
    w.Shape5.setTop(w.Shape5.top() + 7);
    const int stop = geometry::BaseStopLine(s.PlaneCentreY, s.BoxTop);
    if (w.Shape5.top() > stop)
        w.Shape5.setTop(stop);
}

void Shell::N1Click() { f.requestClose(); }

void Shell::Label25Click() { f.requestClose(); }

void Shell::ShowHelpPage(Memo& page)
{
    for (Memo* p : pages())
        p->setVisible(p == &page);
}

void Shell::Label12Click()
{
    s.ActiveField = 2;
    w.Edit2.show();
    w.Edit2.clear();
    s.InputText.clear();
}

void Shell::Label3Click()
{
    s.ActiveField = 3;
    w.Edit3.show();
    w.Edit3.clear();
    s.InputText.clear();
}

void Shell::Label5Click()
{
    w.Edit5.show();
    w.Shape1.show();
    w.Edit5.clear();
    s.ActiveField = 5;
    s.InputText.clear();
}

void Shell::Label16Click()
{
    d.RepaintArea(w.Image6);
    s.ActiveField = 5;
    s.InputText.clear();
    d.WindowRefresh();
    w.Edit5.hide();
    w.Edit6.hide();
    w.Image26.show();
    s.InputText.clear();
}
