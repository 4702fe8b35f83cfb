/*
 * Adds a translator that knows four key names and nothing else.
 */
#include "keynames.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTranslator>

#include <cstring>

namespace noci {

namespace {

// Answers only for the key names of the shortcuts' context; every other text
// goes on to the other translators.
class KeyNames : public QTranslator {
public:
    using QTranslator::QTranslator;

    // With no file loaded the base class would answer true, and installTranslator() would then
    // send no LanguageChange event.
    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        if (!context || std::strcmp(context, "QShortcut") != 0 || !source)
            return {};
        static const struct {
            const char* key;
            const char* name;
        } names[] = {
            {"Return", "Entrée"}, {"Enter", "Entrée"}, {"Esc", "Échap"}, {"Space", "Espace"}};
        for (const auto& k : names)
            if (std::strcmp(source, k.key) == 0)
                return QString::fromUtf8(k.name);
        // A null string, not merely an empty one, is what makes Qt ask the next translator.
        return {};
    }
};

} // namespace

void installFrenchKeyNames() {
    // The QPointer clears itself when the application deletes its child, so a repeated call does
    // nothing but a new application gets its own.
    static QPointer<KeyNames> names;
    if (names)
        return;
    names = new KeyNames(QCoreApplication::instance());
    QCoreApplication::installTranslator(names);
}

} // namespace noci
