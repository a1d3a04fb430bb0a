// Renders the hint window and every shared dialog to PNG files for looking at: into
// $CORVESSA_PNG_DIR when it is set, else into a temporary folder removed at the end (the rendering
// is still checked). The pattern for rendering any window here.

#include "common/model/char_table.h"
#include "common/tests/evaluator_hint_fixture.h"
#include "common/ui/alt_var_n_dlg.h"
#include "common/ui/alt_var_q_dlg.h"
#include "common/ui/beep.h"
#include "common/ui/char_win.h"
#include "common/ui/help_win.h"
#include "common/ui/info_box.h"
#include "common/ui/name_box.h"
#include "common/ui/refusal.h"
#include "common/ui/var_num_dlg.h"

#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

using namespace corvessa;

class DialogRenderTest : public QObject {
    Q_OBJECT

    QTemporaryDir scratch_;
    QDir dir_;

    void save(QWidget& w, const QString& name) {
        w.show();
        QCoreApplication::processEvents();
        const QString path = dir_.filePath(name + ".png");
        const QImage img = w.grab().toImage();
        QVERIFY(!img.isNull());
        QVERIFY2(img.save(path), qPrintable(path));
    }

    static QPixmap samplePicture(const QString& name) {
        QPixmap pm(43, 43);
        pm.fill(QColor(0, 128, 128));
        QPainter p(&pm);
        p.setPen(Qt::white);
        p.drawRect(0, 0, 42, 42);
        p.drawText(pm.rect(), Qt::AlignCenter, name.left(4));
        return pm;
    }

private slots:
    void initTestCase() {
        const QString env = qEnvironmentVariable("CORVESSA_PNG_DIR");
        QVERIFY(!env.isEmpty() || scratch_.isValid());
        dir_ = QDir(env.isEmpty() ? scratch_.path() : env);
        QVERIFY(dir_.mkpath("."));
    }

    void hintWindow() {
        THelpWin w;
        w.setPictureLoader(samplePicture);
        HintTopicTable t = testing::evaluatorLikeHintTable();
        t.topics[2] = {
            "CHIPIN",
            "To enter a Wiring Diagram, first \rselect the CHIP button, to enable \rplacing Chips on the "
            "diagram.\rThen mouse/click to place a Chip at the desired position in the circuit.",
            std::nullopt};
        w.setTopicTable(t);
        save(w, "help_win_topic0");
        w.showTopic(2);
        save(w, "help_win_long_text");
        w.setTopic(20);
        w.clickNext();
        save(w, "help_win_selection_page");
        w.showTopic(60);
        save(w, "help_win_missing_topic");
    }

    void textPicker() {
        TCharWin w;
        w.setText("Gate A");
        w.show();
        QTest::mouseMove(w.table(), QPoint(3 * 32 + 10, 2 * 24 + 10));
        save(w, "char_win_text");
        w.setSymbolFont(true);
        save(w, "char_win_text_symbol");
    }

    void singlePicker() {
        TCharWin w(TCharWin::Form::SingleCharacter);
        w.show();
        QTest::mouseMove(w.table(), QPoint(5 * 32 + 10, 6 * 24 + 10));
        save(w, "char_win_single");
        // The Symbol font's tall bracket and integral pieces (its last rows) stay in their cells.
        w.setSymbolFont(true);
        QTest::mouseMove(w.table(), QPoint(7 * 32 + 10, 13 * 24 + 10));
        save(w, "char_win_single_symbol");
    }

    void nameDialogs() {
        TAltVarNDlg n;
        n.setNames('Z', {'A', 'B', 'C', 'A'});
        save(n, "alt_var_n_dlg");
        TAltVarQDlg q;
        TAltVarQDlg::Names names{};
        for (std::size_t k = 0; k < 12; ++k) names[k] = static_cast<char>('A' + k);
        names[7] = 'Z';
        names[12] = 'Z';
        q.setNames(names);
        save(q, "alt_var_q_dlg");
    }

    void smallDialogs() {
        TVarNumDlg v;
        v.setCount(4);
        save(v, "var_num_dlg");
        TInfoBox i;
        save(i, "info_box");
    }

    void refusal() {
        setBeepHook([] {});
        QWidget w;
        w.resize(320, 30);
        auto* label = new QLabel(&w);
        label->setGeometry(4, 4, 312, 22);
        showRefusal(label, "OUTSIDE  GATE  BOUNDARY");
        save(w, "refusal_label");
        setBeepHook({});
    }
};

QTEST_MAIN(DialogRenderTest)
#include "dialog_render_test.moc"
