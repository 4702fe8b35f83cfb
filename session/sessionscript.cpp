// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sessionscript.h"

#include "error.h"
#include "language.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>
#include <functional>

// The shipped session is a resource of this static library, which the linker
// would leave out unless asked for by name.
static void initSessionResource() {
    // Q_INIT_RESOURCE must be used outside any namespace, which is why this wrapper stands before
    // noci opens. shippedSessionScript calls it before it reads a path under ":/session/".
    Q_INIT_RESOURCE(session);
}

namespace noci {

namespace {

// A literal goes on in a new one after a no-break space followed by a letter
// that is a hex digit: lupdate would read that letter as part of the escape.
QString quoted(const QString& text) {
    return QCoreApplication::translate("SessionScript", "«\u00a0%1\u00a0»").arg(text);
}

// The values a session file may ask `v` for, as a French list: "0, 38, 41, 43, 47 ou 50".
QString settingsText(const StimulusVariable& v) {
    // Starting with the rest value means that takeLast below has something to take. Several keys
    // may set one value: rest 0 and keys that set 38, 0 and 38 again give "0 ou 38".
    QStringList values{QString::number(v.rest)};
    for (const StimulusKey& k : v.keys)
        if (k.does == StimulusKey::Does::Set && !values.contains(QString::number(k.value)))
            values << QString::number(k.value);
    const QString last = values.takeLast();
    return values.isEmpty() ? last
                            : QCoreApplication::translate("SessionScript", "%1 ou %2")
                                  .arg(values.join(QStringLiteral(", ")), last);
}

// Lower case without accents, so that "Prédire", "predire" and "PRÉDIRE" name one key.
QString folded(const QString& text) {
    // Form D splits "é" into "e" and a combining accent, which the loop drops as a non-spacing
    // mark. Without it "é" would stay one letter and keep its accent.
    const QString decomposed = text.normalized(QString::NormalizationForm_D).toLower();
    QString out;
    out.reserve(decomposed.size());
    for (QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing)
            out.append(c);
    // Trims the ends and makes one space of each run, so " Bonne  Réponse" becomes "bonne
    // reponse". Whatever is compared with the result must be in lower case and unaccented.
    return out.simplified();
}

struct Problem {
    int line;
    QString message;
};

// Reads one session text, line by line. parse sends section headers to openSection and "clé :
// texte" lines to keyValue, which fills m_script while in the head, and m_experiment or
// m_challenge inside a section. closeSection checks a section as a whole and only then copies it
// into m_script. The first mistake throws and ends the parse. State builds up on the way, so one
// Parser serves one text.
class Parser {
    Q_DECLARE_TR_FUNCTIONS(SessionScript)

public:
    Parser(const QString& fileName) : m_fileName(fileName) {}
    SessionScript parse(const QString& text);

private:
    enum class Section { Head, Experiment, Challenge };

    // Code after a call relies on the throw: it goes on to use the very index, number or part that
    // the test was about.
    [[noreturn]] void fail(int line, const QString& message) const {
        throw Error(tr("%1, ligne %2\u00a0: %3").arg(m_fileName, QString::number(line), message));
    }
    void openSection(Section section, int line);
    void closeSection();
    void keyValue(int line, const QString& key, const QString& value);
    bool once(int line, const QString& key);
    SessionMeasure measure(int line, const QString& value) const;
    StimulusSample condition(int line, const QString& text, quint64* named) const;
    int number(int line, const QString& text, int min, int max, const QString& what) const;
    QStringList list(int line, const QString& value, int min) const;
    void require(const QString& key, const QString& what) const;

    QString m_fileName;
    SessionScript m_script;
    Section m_section = Section::Head;
    // Header line of the open section, where mistakes about the section as a whole are reported,
    // such as a key it lacks.
    int m_sectionLine = 0;
    // The names are the accented ones of keyValue's table: look up "prédire", not "predire". A
    // repeatable key holds the line of its latest use.
    QHash<QString, int> m_seen; // single keys of the open section → their line
    SessionExperiment m_experiment;
    SessionChallenge m_challenge;
    // Kept as text until closeSection, because measures may still follow the "comparer" line.
    // Empty means there was no such line, as keyValue refuses an empty value.
    QString m_compare;
    int m_compareLine = 0;
};

// Testing that the key was seen is enough to know it has a text: keyValue refuses a key with
// nothing after the colon.
void Parser::require(const QString& key, const QString& what) const {
    if (!m_seen.contains(key))
        fail(m_sectionLine, tr("%1 n’a pas de ligne «\u00a0%2\u00a0: …\u00a0».").arg(what, key));
}

// Keeps the line of the first use, so that a repeat can point back to it. openSection empties
// m_seen, so "titre" may stand in the head and again in each section.
bool Parser::once(int line, const QString& key) {
    const auto it = m_seen.constFind(key);
    if (it != m_seen.constEnd())
        fail(line,
             tr("la clé %1 est déjà donnée ligne %2 dans cette partie.").arg(quoted(key)).arg(*it));
    m_seen.insert(key, line);
    return true;
}

// Both bounds are allowed. toInt also fails on trailing text and on a value too large for an int,
// so "5 s" and 99999999999 get the same message as a number out of range.
int Parser::number(int line, const QString& text, int min, int max, const QString& what) const {
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok || n < min || n > max)
        fail(line, tr("%1 doit être un nombre entier de %2 à %3, pas %4.")
                       .arg(what)
                       .arg(min)
                       .arg(max)
                       .arg(quoted(text.trimmed())));
    return n;
}

// split keeps empty parts so that they can be refused: "a | | b" and "a |" both fail. With min 1
// the size test always passes, since split returns at least one part.
QStringList Parser::list(int line, const QString& value, int min) const {
    QStringList items = value.split(QLatin1Char('|'));
    for (QString& item : items) {
        item = item.trimmed();
        if (item.isEmpty())
            fail(line, tr("un des choix, entre deux « | », est vide."));
    }
    if (items.size() < min)
        fail(line, tr("il faut au moins %n choix séparés par « | ».", nullptr, min));
    return items;
}

// Starts from the rest sample, so a variable that the text leaves out stays at rest. `named` tells
// such a variable from one written at its rest value, which the sample alone cannot show and
// SessionMeasure::checks needs to know.
StimulusSample Parser::condition(int line, const QString& text, quint64* named) const {
    StimulusSample s = restSample();
    *named = 0;
    // Commas count as spaces, so "feu=2,stim=1" and "feu=2, stim=1" give the same two tokens.
    // Spaces around "=" are not accepted: "feu = 2" gives three tokens and the first one fails.
    const QString spaced = QString(text).replace(QLatin1Char(','), QLatin1Char(' '));
    const QStringList tokens = spaced.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (tokens.isEmpty())
        fail(line, tr("la condition de la mesure est vide (par exemple «\u00a0"
                      "feu=2 stim=1\u00a0»)."));
    const QVector<StimulusVariable>& table = stimulusVariables();
    for (const QString& token : tokens) {
        // -1 means there is no "=" and 0 means no name before it; the test below refuses both.
        // left(-1) returns the whole token, so folding before that test is harmless.
        const int eq = token.indexOf(QLatin1Char('='));
        const QString name = folded(token.left(eq));
        if (eq <= 0)
            fail(line, tr("%1 n’est pas de la forme «\u00a0variable=valeur\u00a0» (%2).")
                           .arg(quoted(token), stimulusNames()));
        // The search is for an index because it is also the variable's bit in `named`: place 3
        // sets bit 3, value 8. The table can thus have at most 64 variables.
        qsizetype place = 0;
        while (place < table.size() && table[place].name != name)
            ++place;
        if (place == table.size())
            fail(line, tr("variable %1 inconnue\u00a0: les variables sont %2.")
                           .arg(quoted(token.left(eq)), stimulusNames()));
        const StimulusVariable& v = table[place];
        // Refuses what is no number or lies outside the range; isSetting then refuses a number in
        // range that is not one of the variable's settings.
        const qint32 value = number(line, token.mid(eq + 1), v.min, v.max, v.name);
        if (!isSetting(v, value))
            fail(line, tr("%1 n’est pas un réglage de %2 (%3).")
                           .arg(quoted(token), shownText(v.screenName), settingsText(v)));
        v.set(s, value);
        *named |= quint64(1) << place;
    }
    // The experiment lets nothing act that a given variable cancels.
    for (const StimulusVariable& v : table)
        for (const StimulusVariable& cancelled : table)
            if (v.cancels == cancelled.field && !v.atRest(s) && !cancelled.atRest(s))
                fail(line, tr("«\u00a0%1=%2\u00a0» et «\u00a0%3=%4\u00a0» ne vont pas "
                              "ensemble\u00a0: %5")
                               .arg(cancelled.name)
                               .arg(cancelled.of(s))
                               .arg(v.name)
                               .arg(v.of(s))
                               .arg(shownText(v.cancelsWhy)));
    // Like the loop above, this runs once the whole condition is read, so the order of the tokens
    // does not matter. A variable and the one its finerOf points to may not both be away from
    // rest; either alone is accepted.
    for (const StimulusVariable& finer : table)
        for (const StimulusVariable& v : table)
            if (finer.finerOf == v.field && !finer.atRest(s) && !v.atRest(s))
                fail(line, tr("«\u00a0%1=%2\u00a0» et «\u00a0%3=%4\u00a0» ne vont pas "
                              "ensemble\u00a0: %5")
                               .arg(v.name)
                               .arg(v.of(s))
                               .arg(finer.name)
                               .arg(finer.of(s))
                               .arg(shownText(finer.finerWhy)));
    return s;
}

// "Chaud | feu=2 stim=1 | 5 | Chauffez la peau" gives a label, a condition that names two
// variables, 5 seconds and an instruction. A "|" inside the instruction would make five parts and
// is refused. The split is done here rather than by list, so that an empty name or instruction
// gets its own message.
SessionMeasure Parser::measure(int line, const QString& value) const {
    const QStringList parts = value.split(QLatin1Char('|'));
    if (parts.size() != 4)
        fail(line, tr("une mesure a quatre parties séparées par « | » : nom | condition | "
                      "secondes | consigne (%n trouvée(s)).",
                      nullptr, int(parts.size())));
    SessionMeasure m;
    m.label = parts[0].trimmed();
    if (m.label.isEmpty())
        fail(line, tr("la mesure n’a pas de nom."));
    m.condition = condition(line, parts[1], &m.named);
    m.seconds = number(line, parts[2], 1, MaxMeasureSeconds, tr("la durée en secondes"));
    m.instruction = parts[3].trimmed();
    if (m.instruction.isEmpty())
        fail(line, tr("la mesure %1 n’a pas de consigne.").arg(quoted(m.label)));
    return m;
}

void Parser::openSection(Section section, int line) {
    // Must come first, while m_section, m_sectionLine and m_seen still describe the section that
    // ends.
    closeSection();
    m_section = section;
    m_sectionLine = line;
    m_seen.clear();
    m_experiment = SessionExperiment();
    m_challenge = SessionChallenge();
    m_compare.clear();
    // closeSection has just stored any earlier challenge, so two [défi] in a row are caught as
    // well as two with an experiment between them.
    if (section == Section::Challenge && m_script.challenge)
        fail(line, tr("la séance a déjà un défi : il ne peut y en avoir qu’un."));
}

// Makes the checks that need the whole section, then stores it. openSection calls it for the
// section before and parse for the last one; in the head there is nothing to check.
void Parser::closeSection() {
    if (m_section == Section::Experiment) {
        const QString what = tr("l’expérience commencée ici");
        require(QStringLiteral("titre"), what);
        require(QStringLiteral("prédire"), what);
        require(QStringLiteral("expliquer"), what);
        require(QStringLiteral("question"), what);
        SessionExperiment& e = m_experiment;
        // Both keys or neither. "bonne réponse" cannot be repeated, so a section that has them
        // ends up with one right answer and at least one wrong one.
        if (m_seen.contains(QStringLiteral("bonne réponse")) !=
            m_seen.contains(QStringLiteral("mauvaise réponse")))
            fail(m_sectionLine,
                 tr("l’expérience %1 a besoin d’une ligne «\u00a0"
                    "bonne réponse\u00a0: "
                    "…\u00a0» et d’au moins une ligne «\u00a0mauvaise réponse\u00a0: "
                    "…\u00a0».")
                     .arg(quoted(e.title)));
        // Two measures are also what the default comparison, indices 0 and 1, needs to be valid.
        if (e.measures.size() < 2)
            fail(m_sectionLine, tr("l’expérience %1 doit avoir au moins deux lignes "
                                   "« mesure : … » à comparer.")
                                    .arg(quoted(e.title)));
        if (!m_compare.isEmpty()) {
            const QStringList n = m_compare.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (n.size() != 2)
                fail(m_compareLine, tr("« comparer » attend deux numéros de mesure, "
                                       "par exemple « comparer : 1 3 »."));
            // The file counts measures from 1 and the script from 0: with three measures "1 3"
            // gives 0 and 2, while "1 4" fails.
            e.compareFrom =
                number(m_compareLine, n[0], 1, int(e.measures.size()), tr("le numéro de mesure")) -
                1;
            e.compareTo =
                number(m_compareLine, n[1], 1, int(e.measures.size()), tr("le numéro de mesure")) -
                1;
            if (e.compareFrom == e.compareTo)
                fail(m_compareLine, tr("les deux mesures à comparer doivent être différentes."));
        }
        m_script.experiments.append(e);
    } else if (m_section == Section::Challenge) {
        const QString what = tr("le défi commencé ici");
        require(QStringLiteral("titre"), what);
        require(QStringLiteral("question"), what);
        require(QStringLiteral("expliquer"), what);
        if (m_challenge.measures.isEmpty())
            fail(m_sectionLine, tr("le défi doit avoir au moins une ligne « mesure : … »."));
        m_script.challenge = m_challenge;
    }
    // Marks the section as dealt with, so that another call would not store it twice.
    m_section = Section::Head;
}

// French typography for what a teacher types with plain spaces: a no-break
// space before « : ; ? ! » and °C, and inside guillemets.
QString typeset(QString text) {
    // A run of spaces becomes one no-break space, so "Pourquoi  ?" keeps a single one. A sign
    // typed with no space before it is left as it is.
    static const QRegularExpression before(QStringLiteral(" +([:;?!»%]|°C)"));
    static const QRegularExpression after(QStringLiteral("« +"));
    text.replace(before, QStringLiteral("\u00a0\\1"));
    text.replace(after, QStringLiteral("«\u00a0"));
    return text;
}

// Finds the accented name of the key, tests that the open section takes it, notes it in m_seen,
// then stores the text. The raw key is kept for the message, which shows it as the teacher typed
// it.
void Parser::keyValue(int line, const QString& rawKey, const QString& rawValue) {
    const QString value = typeset(rawValue);
    const QString key = folded(rawKey);
    // Keys as written in messages, with their accents.
    static const QHash<QString, QString> spelled{
        {QStringLiteral("titre"), QStringLiteral("titre")},
        {QStringLiteral("introduction"), QStringLiteral("introduction")},
        {QStringLiteral("predire"), QStringLiteral("prédire")},
        {QStringLiteral("mesure"), QStringLiteral("mesure")},
        {QStringLiteral("comparer"), QStringLiteral("comparer")},
        {QStringLiteral("tableau"), QStringLiteral("tableau")},
        {QStringLiteral("expliquer"), QStringLiteral("expliquer")},
        {QStringLiteral("question"), QStringLiteral("question")},
        {QStringLiteral("reponses"), QStringLiteral("réponses")},
        {QStringLiteral("bonne reponse"), QStringLiteral("bonne réponse")},
        {QStringLiteral("mauvaise reponse"), QStringLiteral("mauvaise réponse")},
        {QStringLiteral("cache"), QStringLiteral("caché")},
    };
    // Serves both the test and the message, which lists the keys in this order. The names must
    // match the right-hand column of `spelled`, or the key would be refused.
    QStringList allowed;
    switch (m_section) {
    case Section::Head:
        allowed = {QStringLiteral("titre"), QStringLiteral("introduction")};
        break;
    case Section::Experiment:
        allowed = {QStringLiteral("titre"),         QStringLiteral("prédire"),
                   QStringLiteral("mesure"),        QStringLiteral("comparer"),
                   QStringLiteral("tableau"),       QStringLiteral("expliquer"),
                   QStringLiteral("question"),      QStringLiteral("réponses"),
                   QStringLiteral("bonne réponse"), QStringLiteral("mauvaise réponse")};
        break;
    case Section::Challenge:
        allowed = {QStringLiteral("titre"), QStringLiteral("caché"), QStringLiteral("mesure"),
                   QStringLiteral("question"), QStringLiteral("expliquer")};
        break;
    }
    // A key that is not in the table gives an empty name, which none of the lists holds, so an
    // unknown key and one in the wrong section get the same message.
    const QString name = spelled.value(key);
    if (!allowed.contains(name)) {
        const QString where = m_section == Section::Head         ? tr("en tête du fichier")
                              : m_section == Section::Experiment ? tr("dans une expérience")
                                                                 : tr("dans le défi");
        fail(line, tr("clé %1 inconnue %2 ; les clés possibles sont : %3.")
                       .arg(quoted(rawKey.trimmed()), where, allowed.join(QStringLiteral(", "))));
    }
    // Measures and wrong answers add up, and the two texts gain a paragraph each time. These keys
    // are noted in m_seen too, because closeSection and the tests on "réponses" look for them
    // there.
    const bool repeats = name == QLatin1String("mesure") || name == QLatin1String("expliquer") ||
                         name == QLatin1String("introduction") ||
                         name == QStringLiteral("mauvaise réponse");
    if (!repeats)
        once(line, name);
    else
        m_seen.insert(name, line);
    if (value.isEmpty())
        fail(line, tr("la clé %1 n’a pas de texte après « : ».").arg(quoted(name)));

    // Two lines "A" and "B" give "A\nB"; the first goes in without a line break before it.
    const auto paragraph = [](QString& text, const QString& more) {
        text = text.isEmpty() ? more : text + QLatin1Char('\n') + more;
    };
    if (m_section == Section::Head) {
        if (name == QLatin1String("titre"))
            m_script.title = value;
        else
            paragraph(m_script.intro, value);
        return;
    }
    if (m_section == Section::Challenge) {
        SessionChallenge& c = m_challenge;
        if (name == QLatin1String("titre")) {
            c.title = value;
        } else if (name == QStringLiteral("caché")) {
            // A digit or the start of a name is enough: "3", "Médullaire" and "spinal" all give
            // Spinal. The key is optional, and without it the field keeps its default.
            const QString v = folded(value);
            if (v == QLatin1String("1") || v.startsWith(QLatin1String("noci")))
                c.hidden = TraceChannel::Nociceptor;
            else if (v == QLatin1String("2") || v.startsWith(QLatin1String("soma")) ||
                     v.startsWith(QLatin1String("toucher")))
                c.hidden = TraceChannel::Somesthetic;
            else if (v == QLatin1String("3") || v.startsWith(QLatin1String("medul")) ||
                     v.startsWith(QLatin1String("spinal")))
                c.hidden = TraceChannel::Spinal;
            else
                fail(line, tr("le tracé caché est 1 (nocicepteur), 2 (somesthésique) ou 3 "
                              "(médullaire), pas %1.")
                               .arg(quoted(value)));
        } else if (name == QLatin1String("mesure")) {
            c.measures.append(measure(line, value));
        } else if (name == QLatin1String("question")) {
            c.question = value;
        } else {
            // Only "expliquer" is left at this point, since the list of allowed keys let no other
            // name through.
            paragraph(c.explanation, value);
        }
        return;
    }
    SessionExperiment& e = m_experiment;
    if (name == QLatin1String("titre")) {
        e.title = value;
    } else if (name == QStringLiteral("prédire")) {
        e.predict = value;
    } else if (name == QLatin1String("mesure")) {
        e.measures.append(measure(line, value));
    } else if (name == QLatin1String("comparer")) {
        m_compare = value;
        m_compareLine = line;
    } else if (name == QLatin1String("tableau")) {
        // Another word is refused rather than taken for "non", so a slip of the keyboard does not
        // drop the table without a message.
        const QString v = folded(value);
        if (v != QLatin1String("oui") && v != QLatin1String("non"))
            fail(line, tr("« tableau » vaut « oui » ou « non », pas %1.").arg(quoted(value)));
        e.rateTable = v == QLatin1String("oui");
    } else if (name == QLatin1String("expliquer")) {
        paragraph(e.explanation, value);
    } else if (name == QLatin1String("question")) {
        e.question = value;
    } else if (name == QStringLiteral("réponses")) {
        // The two ways of giving answers exclude each other. This test catches "réponses" when it
        // comes second, the one in the last branch when it comes first.
        if (m_seen.contains(QStringLiteral("bonne réponse")) ||
            m_seen.contains(QStringLiteral("mauvaise réponse")))
            fail(line, tr("«\u00a0réponses\u00a0» et «\u00a0"
                          "bonne réponse\u00a0», "
                          "«\u00a0mauvaise réponse\u00a0» ne vont pas ensemble dans "
                          "une expérience."));
        // These choices have no right answer marked and no feedback.
        for (const QString& text : list(line, value, 2))
            e.choices.append({text, false, QString()});
    } else {
        if (m_seen.contains(QStringLiteral("réponses")))
            fail(line, tr("«\u00a0réponses\u00a0» et «\u00a0%1\u00a0» ne vont pas "
                          "ensemble dans une expérience.")
                           .arg(name));
        // The minimum is 1 so that a line without "|" reaches the message below, which says what
        // the two parts are. list has already refused an empty part.
        const QStringList parts = list(line, value, 1);
        if (parts.size() != 2)
            fail(line, tr("une réponse a deux parties séparées par «\u00a0|\u00a0»\u00a0: "
                          "la réponse | ce que l’élève lit s’il la choisit."));
        e.choices.append({parts[0], name == QStringLiteral("bonne réponse"), parts[1]});
    }
}

// Expects "\n" line ends, which parseSessionScript sees to. Blank lines and comments are counted,
// so the numbers in messages match those of a text editor.
SessionScript Parser::parse(const QString& text) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const int line = i + 1;
        const QString l = lines[i].trimmed();
        if (l.isEmpty() || l.startsWith(QLatin1Char('#')))
            continue;
        if (l.startsWith(QLatin1Char('['))) {
            // The whole line is compared, so "[Défi]" is accepted but a header with text after the
            // bracket is not.
            const QString section = folded(l);
            if (section == QLatin1String("[experience]"))
                openSection(Section::Experiment, line);
            else if (section == QLatin1String("[defi]"))
                openSection(Section::Challenge, line);
            else
                fail(line, tr("partie %1 inconnue : les parties sont [expérience] et [défi].")
                               .arg(quoted(l)));
            continue;
        }
        // The first colon ends the key, so the text may contain others: "question : Que voit-on :
        // A ou B ?" still has the key "question".
        const int colon = l.indexOf(QLatin1Char(':'));
        if (colon <= 0)
            fail(line, tr("%1 n’est ni un commentaire (# …), ni une partie ([expérience], "
                          "[défi]), ni une ligne « clé : texte ».")
                           .arg(quoted(l.left(60))));
        keyValue(line, l.left(colon), l.mid(colon + 1).trimmed());
    }
    // No header follows the last section, so it is closed here; otherwise it would be neither
    // checked nor stored.
    closeSection();
    // Has to follow closeSection, as the only experiment may be the last section. A file with just
    // a head or a challenge fails.
    if (m_script.experiments.isEmpty())
        fail(int(lines.size()), tr("le fichier ne contient aucune expérience ([expérience])."));
    if (m_script.title.isEmpty())
        m_script.title = tr("Séance guidée");
    return m_script;
}

} // namespace

QString trendText(Trend trend) {
    switch (trend) {
    case Trend::Rises:
        return QCoreApplication::translate("SessionScript", "augmente");
    case Trend::Same:
        return QCoreApplication::translate("SessionScript", "ne change pas");
    case Trend::Falls:
        return QCoreApplication::translate("SessionScript", "diminue");
    case Trend::Silenced:
        return QCoreApplication::translate("SessionScript", "s’éteint");
    // Leaves the switch for the last line, which also serves a value outside the enumeration.
    case Trend::None:
        break;
    }
    return QCoreApplication::translate("SessionScript", "sans réponse");
}

QString channelShortName(TraceChannel channel) {
    switch (channel) {
    case TraceChannel::Nociceptor:
        return QCoreApplication::translate("SessionScript", "fibre nociceptive C");
    case TraceChannel::Somesthetic:
        return QCoreApplication::translate("SessionScript", "fibre somesthésique Aβ");
    case TraceChannel::Spinal:
        return QCoreApplication::translate("SessionScript", "neurone nociceptif médullaire");
    }
    return {};
}

QString challengePlace(int place) {
    switch (place) {
    case 0:
        return QCoreApplication::translate("SessionScript", "tracé du haut");
    case 1:
        return QCoreApplication::translate("SessionScript", "tracé du milieu");
    // Takes any number other than 0 and 1, so the caller has to keep to 0, 1 and 2.
    default:
        return QCoreApplication::translate("SessionScript", "tracé du bas");
    }
}

QString channelTrace(TraceChannel channel) {
    // French wants "du" before the masculine "neurone" and "de la" before the feminine "fibre". A
    // new channel has to be put on the side that fits its name.
    return (channel == TraceChannel::Spinal
                ? QCoreApplication::translate("SessionScript", "le tracé du %1")
                : QCoreApplication::translate("SessionScript", "le tracé de la %1"))
        .arg(channelShortName(channel));
}

QString sessionFileName() {
    return QStringLiteral("seance.txt");
}

SessionScript parseSessionScript(const QString& text, const QString& fileName) {
    QString t = text;
    // Pairs go first: replacing "\r" before them would make two line breaks of each "\r\n" and
    // throw off the line numbers in messages.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // trimmed() does not remove this mark. Left in, it would hide a "#" or "[" that opens the
    // first line, or become part of the first key.
    if (t.startsWith(QChar(0xfeff)))
        t.remove(0, 1);
    return Parser(fileName).parse(t);
}

SessionScript readSessionScript(const QString& path) {
    const QFileInfo info(path);
    const QString name = info.fileName();
    // Opening a named pipe would hold the program until something writes to it.
    if (info.exists() && !info.isFile())
        throw Error(QCoreApplication::translate(
                        "SessionScript", "%1 ne peut pas être lu\u00A0: ce n’est pas un fichier "
                                         "ordinaire.")
                        .arg(name));
    QFile file(path);
    // A path that does not exist passes the test above and is refused here, with the system's own
    // reason.
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QCoreApplication::translate("SessionScript", "%1 ne peut pas être lu : %2")
                        .arg(name, file.errorString()));
    // Refuses a large file before reading it. The size is tested again on the bytes read, one more
    // than the limit at most, since a file may grow meanwhile or yield more than it announces:
    // 262144 bytes pass, 262145 do not.
    if (file.size() > MaxSessionFileSize)
        throw Error(
            QCoreApplication::translate(
                "SessionScript", "%1 est trop long (plus de %2 Kio) pour un fichier de séance.")
                .arg(name)
                .arg(MaxSessionFileSize / 1024));
    const QByteArray bytes = file.read(MaxSessionFileSize + 1);
    if (bytes.size() > MaxSessionFileSize)
        throw Error(
            QCoreApplication::translate(
                "SessionScript", "%1 est trop long (plus de %2 Kio) pour un fichier de séance.")
                .arg(name)
                .arg(MaxSessionFileSize / 1024));
    // Decoded line by line, so that a byte that is not UTF-8 is reported at its line.
    QString text;
    // In UTF-8 the byte of "\n" is never part of a longer sequence, so this cut does not split a
    // character.
    const QList<QByteArray> lines = bytes.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        // Stateless makes a sequence cut short at the end of the line an error, where a decoder
        // with state would wait for more bytes.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // The conversion to QString is what runs the decoder, so hasError has to be asked after
        // it; with `auto` nothing would be decoded yet.
        const QString decoded = utf8.decode(lines[i]);
        if (utf8.hasError())
            throw Error(QCoreApplication::translate(
                            "SessionScript",
                            "%1, ligne %2\u00a0: caractères illisibles\u00a0; enregistrez le "
                            "fichier en UTF-8.")
                            .arg(name)
                            .arg(i + 1));
        // Puts back the line break that split removed, so that the parser counts the same lines.
        if (i > 0)
            text.append(QLatin1Char('\n'));
        text.append(decoded);
    }
    return parseSessionScript(text, name);
}

bool shippedInEnglish() {
    return currentLanguage() == Language::English;
}

QString shippedSessionFileName() {
    // Any language other than English gets the French session.
    return shippedInEnglish() ? QStringLiteral("seance-en.txt") : sessionFileName();
}

SessionScript shippedSessionScript() {
    initSessionResource();
    // Goes through the same reader as a teacher's file, so a mistake in the shipped session throws
    // Error too.
    return readSessionScript(QStringLiteral(":/session/") + shippedSessionFileName());
}

LoadedSession loadSession(const QString& workingFolder) {
    LoadedSession loaded;
    // In English the folder's English file first: the installed data folder
    // holds both editions, beside the movies.
    QString own;
    for (const QString& name : {shippedSessionFileName(), sessionFileName()}) {
        // After the loop `own` is the first file found or else the last name tried, hence the
        // second test below. Outside English both names are the same.
        own = workingFolder + QLatin1Char('/') + name;
        if (QFileInfo::exists(own))
            break;
    }
    if (QFileInfo::exists(own)) {
        try {
            loaded.script = readSessionScript(own);
            loaded.source = own;
            return loaded;
        } catch (const Error& e) {
            // The folder's other file is not tried after a mistake: a wrong "seance-en.txt" leads
            // straight to the shipped session, even with a good "seance.txt" beside it.
            loaded.problem = e.message() + QLatin1Char('\n') +
                             QCoreApplication::translate(
                                 "SessionScript",
                                 "La séance fournie avec le programme est utilisée à la place.");
        }
    }
    // Outside the try, so an Error from the shipped session reaches the caller: there is nothing
    // left to fall back on.
    loaded.script = shippedSessionScript();
    loaded.source = QCoreApplication::translate("SessionScript", "séance fournie");
    return loaded;
}

} // namespace noci
