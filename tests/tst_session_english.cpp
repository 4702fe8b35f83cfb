// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The English edition of the core's and the guided session's texts: each in
// English once the program speaks it, and in French, as it was, again after;
// the shipped session's file, chosen by the language, is the French one's
// session step for step.
#include "error.h"
#include "export.h"
#include "failonwarning.h"
#include "guidedsession.h"
#include "language.h"
#include "markers.h"
#include "report.h"
#include "sessionfixture.h"
#include "sessionscript.h"
#include "timescales.h"
#include "traces.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using namespace noci;
using namespace noci::test;

namespace {

// A measure whose condition is `condition`, naming only what it sets.
SessionMeasure measureOf(const StimulusSample& condition) {
    SessionMeasure m;
    // Label, instruction, seconds and `named` keep their defaults; the two hint rows below need
    // only the condition that mismatchText compares with the current sample.
    m.condition = condition;
    return m;
}

// The language is set before the read because shippedSessionScript() picks its file by it. It is
// then left at French whatever it was on entry, so a caller that wants English afterwards must set
// it again.
SessionScript shippedIn(Language language) {
    setLanguage(language);
    SessionScript s = shippedSessionScript();
    setLanguage(Language::French);
    return s;
}

// Compares two editions' measures in order. The sizes come first because the loop indexes `en` by
// the length of `fr`. Labels and instructions differ by language, so they are only required to be
// filled in. A failed check returns from this helper alone: the test is marked failed, but the
// caller goes on.
void compareMeasures(const QVector<SessionMeasure>& en, const QVector<SessionMeasure>& fr) {
    QCOMPARE(en.size(), fr.size());
    for (qsizetype m = 0; m < fr.size(); ++m) {
        QVERIFY2(en[m].condition == fr[m].condition, qPrintable(en[m].label));
        QCOMPARE(en[m].named, fr[m].named);
        QCOMPARE(en[m].seconds, fr[m].seconds);
        QVERIFY(!en[m].label.isEmpty() && !en[m].instruction.isEmpty());
    }
}

// Every text the learner reads from a script.
QStringList textsOf(const SessionScript& s) {
    // Texts are added even when empty, in the order of the script, so that englishTypography() can
    // report a missing one.
    QStringList texts{s.title, s.intro};
    for (const SessionExperiment& x : s.experiments) {
        texts << x.title << x.predict << x.explanation << x.question;
        for (const SessionMeasure& m : x.measures)
            texts << m.label << m.instruction;
        for (const SessionChoice& c : x.choices)
            texts << c.text << c.feedback;
    }
    // The challenge is optional; without one the list ends with the last experiment.
    if (s.challenge) {
        texts << s.challenge->title << s.challenge->question << s.challenge->explanation;
        for (const SessionMeasure& m : s.challenge->measures)
            texts << m.label << m.instruction;
    }
    return texts;
}

} // namespace

class TestSessionEnglish : public QObject {
    Q_OBJECT
private slots:
    void init() { failOnAnyWarning(); }
    // Qt Test runs this after each test function, also when a check has returned early. Tests that
    // leave English set rely on it, and theLanguageChoosesTheFile() expects French from its first
    // line.
    void cleanup() { setLanguage(Language::French); }
    void textsFollowTheLanguage();
    void theLanguageChoosesTheFile();
    void sameSessionAsTheFrench();
    void englishTypography();
    void teacherFileInEitherLanguage();
    void reportInEnglish();
    void copyBesideTheMovies();
};

void TestSessionEnglish::textsFollowTheLanguage() {
    // Gives the message of the Error thrown by the parser, or an empty string when the script
    // parses; no row expects an empty string, so an accepted script fails the comparison. The file
    // name passed here is the one the messages start with.
    const auto parseError = [](const char* text) {
        try {
            parseSessionScript(QString::fromUtf8(text), QStringLiteral("seance.txt"));
        } catch (const Error& e) {
            return e.message();
        }
        return QString();
    };
    // A record with no samples still gives the CSV heading line, which is all the two CSV rows
    // read.
    const SessionRecord empty;
    struct Text {
        const char* what;
        // A function, not a string, because the text has to be computed after setLanguage(): each
        // row is evaluated once per language in the loop below.
        std::function<QString()> text;
        QString french;
        QString english;
    };
    const Text texts[] = {
        {"title", [] { return traceTitle(TraceChannel::Spinal); },
         QStringLiteral("Electroneurogramme (fibre issue d'un neurone nociceptif médullaire)"),
         QStringLiteral("Electroneurogram (fibre from a spinal nociceptive neuron)")},
        {"scale", [] { return timeScaleText(NormalSweepStep); },
         QStringLiteral("Echelle temporelle\u00a0: Normale (1 graduation = 1 seconde)"),
         QStringLiteral("Time scale: Normal (1 division = 1 second)")},
        {"csv",
         [&] {
             // Takes the first cell of the heading. The pattern accepts a semicolon or a comma, so
             // the row does not depend on which separator the edition uses.
             return QString::fromUtf8(recordCsv(empty))
                 .section(QRegularExpression(QStringLiteral("[;,]")), 0, 0);
         },
         QStringLiteral("temps (s)"), QStringLiteral("time (s)")},
        {"seconds", [] { return tickSeconds(-1234); }, QStringLiteral("-123,4"),
         QStringLiteral("-123.4")},
        {"marker",
         [] {
             // The arguments are the state before and the state after: the first value stays at 2
             // and touch goes from 1 to 0, so the change is named as the end of touch.
             return markerLabel(sampleOfValues({2, 1}), sampleOfValues({2, 0}));
         },
         QStringLiteral("fin du toucher"), QStringLiteral("end of touch")},
        {"condition",
         [] {
             // The values are, in order, heat, touch, scratching, morphine, naloxone and NaCl.
             // Here heat 2 reads 52 °C, touch 1 and NaCl 1 are named, and the three zeros between
             // them are left out.
             return conditionLabel(sampleOfValues({2, 1, 0, 0, 0, 1}));
         },
         QStringLiteral("52\u00a0°C · toucher 1 · NaCl 0,9\u00a0%"),
         QStringLiteral("52\u00a0°C · touch 1 · NaCl 0.9%")},
        {"rest",
         [] {
             // Heat and touch both end here, yet the label is the single word for rest, not a list
             // of what stopped.
             return markerLabel(sampleOfValues({2, 1}), restSample());
         },
         QStringLiteral("repos"), QStringLiteral("rest")},
        {"hint",
         [] {
             // Now: heat 2, morphine 0, naloxone 1. Wanted: heat 2, morphine 2. Pressing M alone
             // would not do, since naloxone blocks morphine until rest, so the hint goes through R
             // and must then rebuild the heat with 2 before pressing M twice.
             return mismatchText({2, 0, 0, 0, 1}, measureOf({2, 0, 0, 2}));
         },
         QStringLiteral("Il faut la morphine à 2 (elle est à 0, et la naloxone l’empêche "
                        "d’agir)\u00a0: R remet tout au repos, puis 2 (52\u00a0°C), puis M "
                        "deux fois."),
         QStringLiteral("This measure needs morphine at 2 (it is at 0, and naloxone keeps it from "
                        "acting): R sets everything back to rest, then 2 (52\u00a0°C), then M "
                        "twice.")},
        {"hint set",
         [] {
             // Heat is 2 on both sides and is not mentioned. Touch must go from 1 to 0 and
             // scratching from 0 to 1; nothing blocks either, so the hint gives T and G without a
             // return to rest.
             return mismatchText({2, 1, 0, 0}, measureOf({2, 0, 1, 0}));
         },
         QStringLiteral("Il faut le toucher à l’intensité 0 (il est à 1), le grattage\u00a0: T "
                        "jusqu’à Intensité 0, puis G met le grattage."),
         QStringLiteral("This measure needs touch stimulation at intensity 0 (it is at 1), "
                        "scratching: T up to Intensity 0, then G starts scratching.")},
        {"csv heat",
         [&] {
             // Second cell of the same heading line.
             return QString::fromUtf8(recordCsv(empty))
                 .section(QRegularExpression(QStringLiteral("[;,]")), 1, 1);
         },
         QStringLiteral("chaleur (°C)"), QStringLiteral("heat (°C)")},
        {"trend", [] { return trendText(Trend::Silenced); }, QStringLiteral("s’éteint"),
         QStringLiteral("falls silent")},
        {"part", [&] { return parseError("[partie]\n"); },
         QStringLiteral("seance.txt, ligne 1\u00a0: partie «\u00a0[partie]\u00a0» inconnue\u00a0: "
                        "les parties sont [expérience] et [défi]."),
         QStringLiteral("seance.txt, line 1: unknown part “[partie]”: the parts are [expérience] "
                        "and [défi].")},
        {"count", [&] { return parseError("[expérience]\nmesure : a | feu=0 | 1\n"); },
         QStringLiteral(
             "seance.txt, ligne 2\u00a0: une mesure a quatre parties séparées par "
             "«\u00a0|\u00a0»\u00a0: nom | condition | secondes | consigne (3 trouvée(s))."),
         QStringLiteral("seance.txt, line 2: a measure has four parts separated by “|”: name | "
                        "condition | seconds | instruction (3 found).")},
        {"cancelled",
         [&] { return parseError("[expérience]\nmesure : a | morphine=2 naloxone=1 | 5 | b\n"); },
         QStringLiteral(
             "seance.txt, ligne 2\u00a0: «\u00a0morphine=2\u00a0» et «\u00a0naloxone=1\u00a0» "
             "ne vont pas ensemble\u00a0: une fois la naloxone injectée, la morphine "
             "n’agit plus jusqu’au repos (touche R)."),
         QStringLiteral("seance.txt, line 2: “morphine=2” and “naloxone=1” do not go together: "
                        "once naloxone is injected, morphine no longer acts until rest (key R).")},
    };
    // English runs first, so the French pass also shows that the texts come back after a switch
    // and that none is kept from the first use.
    for (Language language : {Language::English, Language::French}) {
        setLanguage(language);
        for (const Text& t : texts)
            QCOMPARE(t.text(), language == Language::English ? t.english : t.french);
    }
}

void TestSessionEnglish::theLanguageChoosesTheFile() {
    QVERIFY(!shippedInEnglish());
    QCOMPARE(shippedSessionFileName(), QStringLiteral("seance.txt"));
    setLanguage(Language::English);
    QVERIFY(shippedInEnglish());
    QCOMPARE(shippedSessionFileName(), QStringLiteral("seance-en.txt"));
    setLanguage(Language::French);
    QCOMPARE(shippedSessionFileName(), QStringLiteral("seance.txt"));
    // The file names alone would not prove that the content changes, so the title of the script
    // actually loaded is checked too.
    QCOMPARE(shippedIn(Language::English).title, QStringLiteral("Guided session on nociception"));
    QCOMPARE(shippedIn(Language::French).title, QStringLiteral("Séance guidée sur la nociception"));
}

// The same experiments, measures, comparisons and questions' shapes: only
// the words differ, so the hints, the no-dead-end rule and the report hold
// for both.
void TestSessionEnglish::sameSessionAsTheFrench() {
    const SessionScript en = shippedIn(Language::English);
    const SessionScript fr = shippedIn(Language::French);
    // Line breaks stand in for the layout: the wording may differ, but both intros must break into
    // the same number of lines. The explanations below are held to the same rule.
    QCOMPARE(en.intro.count(QLatin1Char('\n')), fr.intro.count(QLatin1Char('\n')));
    QCOMPARE(en.experiments.size(), fr.experiments.size());
    for (qsizetype e = 0; e < fr.experiments.size(); ++e) {
        // `x` is the English experiment and `y` the French one at the same index, so the order of
        // the experiments counts as well.
        const SessionExperiment& x = en.experiments[e];
        const SessionExperiment& y = fr.experiments[e];
        compareMeasures(x.measures, y.measures);
        QCOMPARE(x.compareFrom, y.compareFrom);
        QCOMPARE(x.compareTo, y.compareTo);
        QCOMPARE(x.rateTable, y.rateTable);
        QCOMPARE(x.explanation.count(QLatin1Char('\n')), y.explanation.count(QLatin1Char('\n')));
        QCOMPARE(x.choices.size(), y.choices.size());
        for (qsizetype c = 0; c < y.choices.size(); ++c) {
            // Compared index by index: the choices must keep their order, with the right answer at
            // the same place in both editions.
            QCOMPARE(x.choices[c].right, y.choices[c].right);
            QCOMPARE(x.choices[c].feedback.isEmpty(), y.choices[c].feedback.isEmpty());
        }
    }
    // Has to come before the dereference below: a mismatch returns here, so when the French script
    // has a challenge the English one has it too.
    QCOMPARE(en.challenge.has_value(), fr.challenge.has_value());
    if (fr.challenge)
        compareMeasures(en.challenge->measures, fr.challenge->measures);
}

// No French punctuation or quotes in the English texts, and no French word
// left from the French file's texts.
void TestSessionEnglish::englishTypography() {
    // Three alternatives: a plain or no-break space before a colon, semicolon, question or
    // exclamation mark; French quotes; common French words. The word boundaries keep English words
    // that merely contain one, such as "plan" with its "la", from matching.
    static const QRegularExpression french(
        QStringLiteral("[\u00a0 ][:;?!]|[«»]|\\b(et|le|la|les|des|une?|touche|sans)\\b"));
    for (const QString& text : textsOf(shippedIn(Language::English))) {
        QVERIFY(!text.isEmpty());
        QVERIFY2(!french.match(text).hasMatch(), qPrintable(text));
        // The straight apostrophe is refused, so the English texts must use the typographic one.
        QVERIFY2(!text.contains(QLatin1Char('\'')), qPrintable(text));
    }
}

// The working folder's file in the program's language: in English its
// "seance-en.txt" first, then its "seance.txt"; in French only "seance.txt".
// The data folder beside the movies holds both editions.
void TestSessionEnglish::teacherFileInEitherLanguage() {
    // Writes a minimal script whose title tells which file was loaded. The file is closed when
    // `own` goes out of scope, so its content is complete before loadSession() reads it.
    const auto write = [](const QString& path, const char* title) {
        QFile own(path);
        QVERIFY(own.open(QIODevice::WriteOnly));
        // The keywords are the French ones in both editions, written here without accents; the
        // parser must accept them so, or titleIn() would return its complaint in place of the
        // title.
        own.write(QByteArray("titre: ") + title +
                  "\n[experience]\ntitre: Heat\npredire: What?\n"
                  "mesure: 32 °C | feu=0 | 1 | Rest.\nmesure: 52 °C | feu=2 | 1 | Heat.\n"
                  "expliquer: Because.\nquestion: Why?\n");
    };
    // Returns the problem when there is one, so a failed comparison shows why the file was
    // refused. It leaves the language as set; cleanup() puts French back.
    const auto titleIn = [](Language language, const QString& folder) {
        setLanguage(language);
        const LoadedSession loaded = loadSession(folder);
        return loaded.problem.isEmpty() ? loaded.script.title : loaded.problem;
    };
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    write(dir.filePath(QStringLiteral("seance.txt")), "Own");
    QCOMPARE(titleIn(Language::English, dir.path()), QStringLiteral("Own"));
    QCOMPARE(titleIn(Language::French, dir.path()), QStringLiteral("Own"));
    // Added only now: the checks above needed the folder without it, to show English falling back
    // on "seance.txt".
    write(dir.filePath(QStringLiteral("seance-en.txt")), "Own in English");
    QCOMPARE(titleIn(Language::English, dir.path()), QStringLiteral("Own in English"));
    QCOMPARE(titleIn(Language::French, dir.path()), QStringLiteral("Own"));
    QCOMPARE(titleIn(Language::English, QStringLiteral(NOCI_DATA_DIR)),
             QStringLiteral("Guided session on nociception"));
    QCOMPARE(titleIn(Language::French, QStringLiteral(NOCI_DATA_DIR)),
             QStringLiteral("Séance guidée sur la nociception"));
    // This folder is never created: with no file to read, the built-in session is used and no
    // problem is reported.
    QCOMPARE(titleIn(Language::English, dir.filePath(QStringLiteral("none"))),
             QStringLiteral("Guided session on nociception"));
}

// The whole shipped session done in English: the report's headings, tables,
// captions, figures and date in English, no French punctuation left.
void TestSessionEnglish::reportInEnglish() {
    // Must come before the script is loaded, the session run and the report built, since each of
    // them takes its texts in the current language.
    setLanguage(Language::English);
    GuidedSession s(shippedSessionScript());
    ModelBench bench;
    runWholeSession(s, bench, 2);
    const QString all = SessionReport(s).lines().join(QLatin1Char('\n'));
    // Each entry is a fragment that must occur somewhere in the joined lines; their order is not
    // checked. The learner's own answers stay in French, because the report quotes them as they
    // were entered.
    for (const QString& expected : {
             QStringLiteral("Report of Léa Martin    Group: TP 3    Date: 23 December 2026, 10:30"),
             QStringLiteral("Experiment 1: Heat and frequency coding"),
             QStringLiteral("Prediction: When the thermode goes from 32\u00a0°C to 52\u00a0°C"),
             QStringLiteral("Trace | Prediction | Observed | As predicted?"),
             QStringLiteral("C nociceptive fibre | rises; why: la chaleur l’active | rises | yes"),
             QStringLiteral("Difference explained (spinal nociceptive neuron): je n’avais"),
             QStringLiteral(
                 "Measure (spikes/s: counted / measured) | C nociceptive fibre | Aβ touch "
                 "fibre | spinal nociceptive neuron"),
             QStringLiteral("Measure 1, “32\u00a0°C” (1 division = 1 second)"),
             QStringLiteral("Intensity coding by the nociceptor"),
             QStringLiteral(
                 "The nociceptor’s firing rate against temperature (crosses: your counts"),
             QStringLiteral("Your estimate of the threshold: 43\u00a0°C"),
             QStringLiteral(
                 "Answer: By its firing rate, zero below a threshold, then rising with the "
                 "temperature (right). Yes:"),
             QStringLiteral("Challenge: The mystery traces"),
             QStringLiteral("Trace | Answer | Why | It was"),
             QStringLiteral("Traces recognised: "),
             QStringLiteral("No step skipped."),
         })
        QVERIFY2(all.contains(expected), qPrintable(expected));
    // Narrower than the pattern in englishTypography(): the learner's French answers are part of
    // the report, so French words cannot be refused. A no-break space is still allowed elsewhere,
    // as in "32 °C".
    static const QRegularExpression french(QStringLiteral("\u00a0[:;?!]|[«»]|imp/s"));
    QVERIFY2(!french.match(all).hasMatch(), qPrintable(french.match(all).captured()));
    // Rates to the tenth with a decimal point.
    QCOMPARE(rateText(5.5), QStringLiteral("5.5"));
    // The same rate must follow a switch within one run: 5.5 becomes 5,5.
    setLanguage(Language::French);
    QCOMPARE(rateText(5.5), QStringLiteral("5,5"));
}

void TestSessionEnglish::copyBesideTheMovies() {
    // The macro must expand to a string literal, as it is joined to the file name at compile time.
    QFile beside(QStringLiteral(NOCI_DATA_DIR "/seance-en.txt"));
    QFile built(QStringLiteral(":/session/seance-en.txt"));
    shippedSessionScript(); // registers the resource
    QVERIFY(beside.open(QIODevice::ReadOnly));
    QVERIFY(built.open(QIODevice::ReadOnly));
    // Compared byte for byte, so a different line ending or encoding fails as well as a different
    // word.
    QCOMPARE(beside.readAll(), built.readAll());
}

// Provides main(). The moc file is included below because the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_MAIN(TestSessionEnglish)
#include "tst_session_english.moc"
