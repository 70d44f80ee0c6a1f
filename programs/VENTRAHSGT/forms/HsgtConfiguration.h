#pragma once
// The computations of one configuration, as the configuration form and its detail forms run
// them: the exchanger rating from the duty, the supply and extract path totals, the unit and
// coil price lines. It reads the catalogue rows once (singularites, prix) and works on the
// program state, whose records are the data module's.

#include "HsgtDm.h"

#include <HsgtAirPath.h>
#include <HsgtPrice.h>
#include "HsgtFormState.h"

#include <QHash>
#include <QString>
#include <optional>

namespace hsgt {

class HsgtConfiguration {
public:
    HsgtConfiguration(HsgtDm& dm, HsgtState& state);

    HsgtDm& dm() { return m_dm; }
    HsgtState& state() { return m_st; }

    bool preheatElectric = false; // item 1 ("Electrique") of the pre-heating group

    // The six duty texts of the start form as numbers; false (with the conversion message)
    // when one is not a number.
    bool duty(DutyValues& out, QString* message = nullptr);

    // Exchanger from six duty texts through the data module (texts of the start form unless
    // given). False with a message when a text is not a number.
    bool CalculGS(const QStringList& six, QString* message = nullptr);
    bool CalculGSFromDuty(QString* message = nullptr);
    // Exchanger from the duty with the outdoor air heated to tHeated °C: the heated air keeps
    // the outdoor humidity ratio, so it enters with the relative humidity of that moisture at
    // tHeated (the supply path rates it the same way).
    bool CalculGSPreheated(double tHeated, QString* message = nullptr);

    // Supply and extract path totals (not for the Ecodesign figures), kept in the state.
    PathTotal CalculPDCAirNeuf(bool PourLOT6 = false);
    PathTotal CalculPDCAirVicie(bool PourLOT6 = false);

    // Unit price lines, weight and code, kept in the state.
    UnitPrice Prix(const BarCodeInputs& barCode);
    BarCodeInputs barCodeInputs(const QString& firstArticleCode);
    PriceGrid PrixBA(const CoilChoices& c, const BaTexts& t);
    PriceSettings priceSettings();

    // Rows of table prix in index order (read once).
    const QVector<PrixRow>& prixRows();
    // Whether the exchanger library's moist-air functions are linked (pre-heated air then gets
    // the relative humidity of the outdoor moisture at its temperature).
    static bool hasMoistAirFunctions();
    // Whether the exchanger records are a usable rating.
    bool exchangerAccepted();

    // Counters of the work done (the benchmark and the tests read them).
    int exchangerRatings = 0;

private:
    PathInputs pathInputs(bool& ok, QString* message);
    SingRow singRow(const QString& modele, const QString& sing);

    // The component and price rows read, with their texts in the language they were read in:
    // read again after a change of language.
    void cachesFollowLanguage();

    HsgtDm& m_dm;
    HsgtState& m_st;
    QHash<QString, SingRow> m_sing;
    std::optional<QVector<PrixRow>> m_prix;
    int m_cacheLanguage = -1;
};

} // namespace hsgt
