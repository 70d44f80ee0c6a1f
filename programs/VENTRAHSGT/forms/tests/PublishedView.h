#pragma once
// What the documents find in the data module's records and the program state (HsgtState), in
// neutral types.

#include <HsgtDm.h>

#include <QStringList>
#include <QVector>

namespace hsgt::test {

struct PublishedView {
    QVector<QStringList> gridDetail, gridBA;
    QString poidsUnite, codeQC;
    QStringList fanPulsion, fanExtraction, fanCourant; // id, modelefan, RPMFan, KWFan, PstatExtFan
    float kwinTout = 0, filtrePulPdc = 0;
    QString filtrePulTxt2;
    int preChauffage = -1;
    bool baExterne = false;
    int accessoiresBase = 0; // entries with an id
    QString coilApplication;
    float lwPulsionTotal = 0;
};
PublishedView published(HsgtDm& dm);

} // namespace hsgt::test
