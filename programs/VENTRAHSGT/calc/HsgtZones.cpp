#include "HsgtZones.h"

#include "HsgtModels.h"

#include <QHash>

namespace hsgt {

namespace {

struct ModelZones {
    const char* modele;
    struct R { int zone, x0, x1, y0, y1; } rects[11];
};

// X range and Y range of each zone in pixels of the drawing at scale 1, in test order.
const ModelZones kZones[] = {
    {"450 GT R", {{5, 283, 404, 245, 281}, {1, 145, 216, 290, 310}, {2, 216, 233, 290, 310}, {3, 167, 231, 263, 284}, {4, 234, 300, 278, 312}, {8, 416, 482, 146, 232}, {9, 487, 545, 165, 245}, {6, 427, 458, 181, 217}, {7, 437, 510, 252, 318}, {10, 173, 202, 180, 226}, {11, 204, 297, 131, 228}}},
    {"450 GT L", {{5, 283, 404, 245, 281}, {1, 486, 544, 145, 226}, {2, 415, 481, 124, 212}, {3, 498, 521, 161, 202}, {4, 369, 448, 243, 300}, {8, 241, 280, 292, 308}, {9, 145, 167, 283, 308}, {6, 243, 296, 267, 287}, {7, 168, 240, 278, 312}, {10, 173, 202, 180, 226}, {11, 204, 297, 131, 228}}},
    {"600 GT R", {{5, 221, 362, 255, 280}, {1, 220, 279, 291, 323}, {2, 122, 136, 279, 304}, {3, 224, 304, 280, 294}, {4, 133, 221, 274, 324}, {8, 482, 534, 178, 251}, {9, 404, 464, 156, 237}, {6, 491, 517, 195, 223}, {7, 364, 455, 237, 286}, {10, 167, 191, 201, 238}, {11, 193, 263, 174, 243}}},
    {"600 GT L", {{5, 221, 362, 255, 280}, {1, 404, 464, 156, 237}, {2, 482, 534, 178, 251}, {3, 412, 446, 176, 210}, {4, 446, 526, 255, 296}, {8, 125, 200, 287, 303}, {9, 200, 215, 287, 303}, {6, 155, 200, 271, 287}, {7, 215, 290, 285, 327}, {10, 167, 191, 201, 238}, {11, 193, 263, 174, 243}}},
    {"1000 GT R", {{5, 256, 455, 288, 315}, {1, 256, 311, 318, 328}, {2, 148, 166, 306, 325}, {3, 256, 312, 304, 316}, {4, 167, 255, 303, 325}, {8, 522, 565, 214, 279}, {9, 427, 481, 190, 265}, {6, 531, 550, 227, 264}, {7, 374, 469, 283, 335}, {10, 190, 219, 223, 255}, {11, 219, 284, 194, 259}}},
    {"1000 GT L", {{5, 256, 455, 288, 315}, {1, 446, 498, 195, 268}, {2, 509, 554, 211, 277}, {3, 456, 480, 210, 253}, {4, 459, 538, 290, 340}, {8, 148, 232, 312, 325}, {9, 232, 249, 313, 327}, {6, 174, 237, 298, 310}, {7, 250, 326, 312, 331}, {10, 190, 219, 223, 255}, {11, 219, 284, 194, 259}}},
    {"1300 GT R", {{5, 195, 513, 241, 290}, {1, 302, 366, 293, 308}, {2, 97, 123, 271, 296}, {3, 310, 380, 282, 293}, {4, 124, 303, 277, 304}, {8, 567, 616, 182, 259}, {9, 428, 495, 145, 235}, {6, 575, 600, 197, 234}, {7, 330, 520, 260, 318}, {10, 133, 161, 176, 211}, {11, 161, 226, 138, 210}}},
    {"1300 GT L", {{5, 195, 513, 241, 290}, {1, 401, 471, 132, 226}, {2, 528, 582, 172, 254}, {3, 408, 445, 152, 197}, {4, 433, 585, 261, 302}, {8, 97, 202, 278, 303}, {9, 202, 225, 280, 303}, {6, 113, 201, 265, 280}, {7, 226, 377, 285, 310}, {10, 133, 161, 176, 211}, {11, 161, 226, 138, 210}}},
    {"1600 GT R", {{5, 195, 513, 241, 290}, {1, 302, 366, 293, 308}, {2, 97, 123, 271, 296}, {3, 310, 380, 282, 293}, {4, 124, 303, 277, 304}, {8, 567, 616, 182, 259}, {9, 358, 529, 133, 236}, {6, 575, 600, 197, 234}, {7, 325, 513, 244, 281}, {10, 133, 161, 176, 211}, {11, 161, 226, 138, 210}}},
    {"1600 GT L", {{5, 195, 513, 241, 290}, {1, 401, 471, 132, 226}, {2, 473, 606, 176, 241}, {3, 408, 445, 152, 197}, {4, 433, 585, 261, 302}, {8, 97, 202, 278, 303}, {9, 202, 225, 280, 303}, {6, 113, 201, 265, 280}, {7, 226, 377, 285, 310}, {10, 133, 161, 176, 211}, {11, 161, 226, 138, 210}}},
    {"2000 GT R", {{5, 168, 496, 256, 302}, {1, 302, 372, 320, 330}, {2, 77, 99, 288, 312}, {3, 263, 298, 284, 299}, {4, 100, 296, 290, 322}, {8, 555, 596, 214, 281}, {9, 324, 516, 184, 251}, {6, 562, 582, 228, 264}, {7, 298, 511, 273, 322}, {10, 117, 140, 204, 236}, {11, 142, 199, 174, 237}}},
    {"2000 GT L", {{5, 168, 496, 256, 302}, {1, 368, 430, 169, 252}, {2, 432, 586, 198, 271}, {3, 375, 415, 185, 230}, {4, 399, 572, 281, 324}, {8, 79, 167, 295, 317}, {9, 167, 194, 297, 317}, {6, 105, 178, 279, 294}, {7, 194, 367, 301, 321}, {10, 117, 140, 204, 236}, {11, 142, 199, 174, 237}}},
};

} // namespace

const kv::zones::ZoneTable& ZoneTableOf(const QString& modele)
{
    static const QHash<QString, kv::zones::ZoneTable> tables = [] {
        QHash<QString, kv::zones::ZoneTable> t;
        for (const ModelZones& m : kZones) {
            kv::zones::ZoneTable rows;
            for (const auto& r : m.rects)
                rows.push_back(kv::zones::ZoneRow{r.zone, r.x0, r.x1, r.y0, r.y1});
            t.insert(QString::fromLatin1(m.modele), rows);
        }
        return t;
    }();
    static const kv::zones::ZoneTable none;
    auto it = tables.constFind(modele);
    return it == tables.constEnd() ? none : *it;
}

QVector<ZoneRect> ZoneRects(const QString& modele)
{
    QVector<ZoneRect> out;
    for (const kv::zones::ZoneRow& r : ZoneTableOf(modele))
        out.push_back(ZoneRect{r.zone, float(r.x0), float(r.x1), float(r.y0), float(r.y1)});
    return out;
}

int ZoneAt(const QString& modele, int x, int y, float echelle)
{
    return kv::zones::ZoneAt(ZoneTableOf(modele), x, y, echelle);
}

QString ZoneCaption(int zone, int x, int y)
{
    return QStringLiteral("Zone=%1 - X=%2 - Y=%3").arg(zone).arg(x).arg(y);
}

QString ZoneHint(int zone, const std::function<QString(const QString& key)>& text,
                 const QString& supplyFilterClass, const QString& extractFilterClass)
{
    auto t = [&](const char* key) { return text ? text(QString::fromLatin1(key)) : QString(); };
    switch (zone) {
    case 1: return t("txt0511");
    case 2: return t("txt0508");
    case 3: return t("txt0355") + QStringLiteral(" (") + t("txt0511") + QStringLiteral(")");
    case 4:
        return t("txt0296") + QStringLiteral(" (") + supplyFilterClass + QStringLiteral(") - (") + t("txt0508")
            + QStringLiteral(")");
    case 5: return t("txt9310"); // the counterflow plate exchanger
    case 6: return t("txt0466") + QStringLiteral(" (") + t("txt0510") + QStringLiteral(")");
    case 7:
        return t("txt0296") + QStringLiteral(" (") + extractFilterClass + QStringLiteral(") - (") + t("txt0509")
            + QStringLiteral(")");
    case 8: return t("txt0510");
    case 9: return t("txt0509");
    case 10: return t("txt0625");
    case 11: return t("txt0666");
    default: return QString();
    }
}

int ZoneDrawingNumber(const QString& modele) { return UnitDrawingNumber(modele); }

bool GridHintMemory::moveTo(int c, int r)
{
    if (c == col && r == row)
        return false;
    col = 1;
    row = r;
    return true;
}

} // namespace hsgt
