#include "KoilFixture.h"

#include <KvControls.h>
#include <KvSettings.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>

namespace koiltest {

KoilRun::KoilRun(const std::function<void(kvtest::RunTree&)>& before, bool buildDatabases)
{
    if (buildDatabases)
        t.buildSampleDatabases();
    programDir = t.root + QStringLiteral("/KOIL Serie/");
    QDir().mkpath(programDir + QStringLiteral("Drawings/menu"));
    QFile::copy(QStringLiteral(KOIL_DATA_DIR "/Drawings/menu/logoAbout.svg"), programDir + QStringLiteral("Drawings/menu/logoAbout.svg"));
    if (before)
        before(t);
    dm = std::make_unique<kv::TDM1>(kv::koilProfile(), kv::StartEnvironment{programDir, t.appData});
    dm->onMessage = [this](const QString& m) { dmMessages << m; };
    dm->DataModuleCreate();
}

KoilRun::~KoilRun() = default;

KoilForm::KoilForm(const std::function<void(kvtest::RunTree&)>& before) : KoilRun(before)
{
    kv::ui::messageHook() = [this](QWidget*, const QString& m) { messages << m; };
    form.reset(koil::CreateMainForm(*dm));
    form->show();
    settle();
}

KoilForm::~KoilForm()
{
    form.reset();
    kv::ui::messageHook() = nullptr;
    kv::ui::execHook() = nullptr;
}

void KoilForm::duty(int item)
{
    f().wwRadioGroup1->clickItem(item);
    settle();
}

void KoilForm::coil(const QString& type)
{
    const int i = f().JvDBLookupCombo1->findText(type);
    f().chooseLookupItem(i);
    settle();
}

void KoilForm::fillInputs(const QString& airflowM3h)
{
    f().Edit32->setText(airflowM3h);
    for (QLineEdit* e : {f().Edit33, f().Edit4, f().Edit5, f().Edit6, f().Edit7}) {
        e->clear();
        e->setFocus();
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(e, &out);
    }
    settle();
}

void typeKeys(QLineEdit* e, const QString& keys)
{
    for (QChar ch : keys) {
        QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(e, &k);
    }
}

void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

void writeUserSetting(const QString& section, const QString& name, const QString& value)
{
    kv::SettingsStore s;
    s.writeString(section, name, value);
}

} // namespace koiltest
