// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT

// The pointer over the map buttons as the X server shows it, on a screen of
// a HiDPI desktop (run under Xvfb at QT_SCALE_FACTOR=2, XCURSOR_SIZE=48 and
// the Adwaita theme): an upward arrow the size of the desktop's own pointer,
// not a small bitmap.

#include "windows/fenetres/bouton.h"
#include "windows/fenetres/carte.h"
#include "etat.h"
#include "pilote.h"
#include "principal.h"

#include <QTest>

#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <cstdlib>

using namespace korvane;
using namespace korvane::test;

namespace {

// The pointer the X server shows now: its image and hot spot.
struct Pointeur {
    QImage image;
    QPoint chaud;
};

Pointeur PointeurAffiche()
{
    Pointeur p;
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        xcb_disconnect(x);
        return p;
    }
    std::free(xcb_xfixes_query_version_reply(x, xcb_xfixes_query_version(x, 4, 0), nullptr));
    if (auto* r = xcb_xfixes_get_cursor_image_reply(x, xcb_xfixes_get_cursor_image(x), nullptr)) {
        p.image = QImage(r->width, r->height, QImage::Format_ARGB32);
        const uint32_t* pixels = xcb_xfixes_get_cursor_image_cursor_image(r);
        for (int y = 0; y < r->height; ++y)
            for (int x = 0; x < r->width; ++x)
                p.image.setPixel(x, y, pixels[y * r->width + x]);
        p.chaud = QPoint(r->xhot, r->yhot);
        std::free(r);
    }
    xcb_disconnect(x);
    return p;
}

// The pointer shown once the real pointer is over a widget.
Pointeur PointeurSur(QWidget* widget, const QImage& avant)
{
    QCursor::setPos(widget->mapToGlobal(widget->rect().center()));
    Pointeur p;
    if (!QTest::qWaitFor([&] {
            p = PointeurAffiche();
            return !p.image.isNull() && p.image != avant;
        }))
        return {};
    return p;
}

// The rectangle of the pointer's visible pixels.
QRect Visible(const QImage& image)
{
    QRect r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 128)
                r |= QRect(x, y, 1, 1);
    return r;
}

} // namespace

class TestPointeur : public QObject {
    Q_OBJECT

private slots:
    void flecheALaTailleDuBureau()
    {
        if (!SurX11())
            QSKIP("reads the pointer from the X server");
        EcranDeTest ecran;
        Carte& carte = CarteALEcran(ecran);
        if (QTest::currentTestFailed())
            return;

        // The desktop's own arrow, from the cursor theme, as a reference.
        QWidget temoin;
        temoin.setCursor(Qt::ArrowCursor);
        temoin.resize(100, 100);
        temoin.move(carte.frameGeometry().right() + 20, 20);
        temoin.show();
        QVERIFY(QTest::qWaitForWindowExposed(&temoin));
        const Pointeur bureau = PointeurSur(&temoin, QImage());
        QVERIFY2(!bureau.image.isNull(), "the X server shows no pointer");

        const Pointeur fleche = PointeurSur(carte.Commande(1), bureau.image);
        QVERIFY2(!fleche.image.isNull(), "no pointer of its own over the map button");
        const QRect vu = Visible(fleche.image), reference = Visible(bureau.image);
        // As large as the desktop's pointer, not half its size.
        QCOMPARE(fleche.image.size(), bureau.image.size());
        QVERIFY2(vu.height() >= reference.height() * 3 / 4,
                 qPrintable(QString("%1 pixels high, the desktop's arrow %2")
                                .arg(vu.height())
                                .arg(reference.height())));
        // An upward arrow: it points with its tip, at the top, in the middle.
        QVERIFY2(qAbs(fleche.chaud.x() - (vu.left() + vu.right()) / 2) <= 2,
                 qPrintable(QString("hot spot %1,%2 in %3 wide")
                                .arg(fleche.chaud.x())
                                .arg(fleche.chaud.y())
                                .arg(vu.width())));
        QVERIFY(qAbs(fleche.chaud.y() - vu.top()) <= 2);
    }
};

KORVANE_TEST_MAIN(TestPointeur)
#include "tst_pointeur.moc"
