#pragma once
#include "platform/Platform.h"

#include <QHash>

class QApplication;
class QTimer;
class QTranslator;
class QWidget;
class TForm1;

// Style, fonts and locale the window is designed for, the same on every
// machine: the Fusion style and fixed application fonts.
void setupApplication(QApplication& app);

// The toolkit's own texts in Russian (the file and print dialogs, the
// reasons it gives for a failed file operation): its translation qtbase_ru
// from the folder of the toolkit's translations, which Debian's
// qt6-translations-l10n fills. The translator installed (the application
// owns it), or null where the translation is missing.
QTranslator* loadToolkitTranslations(QApplication& app);

// The platform of the running program: real modal boxes, real timers, the
// toolkit's file dialog and print dialog.
class QtPlatform : public Platform {
public:
    ~QtPlatform() override;
    void setForm(TForm1* form) { form_ = form; }
    void messageBox(const QString& text) override;
    void errorBox(const QString& text) override;
    void pause(int ms) override;
    void pumpEvents() override;
    void timerChanged(Timer& t) override;
    Answer question(const QString& text) override;
    std::optional<QString> chooseSaveFile(const SaveDialog& dialog) override;
    std::optional<Pupil> askPupil(const Pupil& now) override;
    std::optional<QString> chooseOpenFile(const OpenDialog& dialog) override;
    std::unique_ptr<PrintTarget> choosePrinter(const QString& documentName) override;

private:
    QWidget* parent() const;
    TForm1* form_ = nullptr;
    QHash<Timer*, QTimer*> timers_;
    // When a pause last brought the screen up to date (ms since start).
    qint64 lastShown_ = -1000;
};
