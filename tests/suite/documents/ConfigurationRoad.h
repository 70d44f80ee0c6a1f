#pragma once
// The documents of a program that configures one unit on a configuration form: each
// configuration on a new user's session, the form opened from the start form for its
// model (a catalogue's chart row, a size button), the choices made on it, every document
// kind written through its quotation button and the plan viewer's PDF, then the form closed.

#include "DocumentCheck.h"

#include <ProgramProfile.h>

#include <functional>

namespace kvdocs {

struct UnitConfiguration {
    QString name;
    QString model;
    QVector<Choice> choices;
    // Values of the installation's machine settings (section, name, value) where its presets
    // show what the configuration needs (a size kept for some dealers); empty: none.
    struct MachineValue {
        QString section, name, value;
    };
    QVector<MachineValue> machine = {};
    // Texts a line of one of the configuration's documents holds (a figure the data give it,
    // "A (400 V)"): each one missing from every document is a violation.
    QStringList prints = {};
};

struct ConfigurationRoad {
    // Opens the configuration form of a model from the start form; returns once it closed.
    std::function<void(kvsuite::Walk&, QWidget* start, const QString& model)> open;
    // The configuration form (by default the forms named "Frm_Main").
    std::function<bool(QWidget*)> isForm = [](QWidget* x) { return x->objectName() == QLatin1String("Frm_Main"); };
    QString quotationButton = QStringLiteral("BitBtnWithColor1");
    QString planButton = QStringLiteral("BitBtnWithColor5");
    // Forms the program shows on the way (fan forms to confirm, say).
    QVector<ModalAnswer> more;
};

// A catalogue: the model's row of the start form's chart pointed at and clicked
// (ChartRoad.cpp, with the catalogue library).
ConfigurationRoad chartRoad();
// A plate unit: the duty typed on the start form (edit name, text), the size button (or the
// unit picture that stands for it) pointed at, which rates the size, and pressed.
ConfigurationRoad sizeButtonRoad(const QVector<QPair<QString, QString>>& duty, const QString& button);

ProgramReport configurationDocuments(const QString& key, const std::function<kv::ProgramProfile()>& profile,
                                     const QVector<UnitConfiguration>& configurations, const ConfigurationRoad& road);

// The catalogues' road.
inline ProgramReport catalogueDocuments(const QString& key, const std::function<kv::ProgramProfile()>& profile,
                                        const QVector<UnitConfiguration>& configurations) {
    return configurationDocuments(key, profile, configurations, chartRoad());
}

} // namespace kvdocs
