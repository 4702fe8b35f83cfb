// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The language's menu, at the end of the screen's: French or English, each
// named as it names itself. A choice changes every text at once (the window,
// the panels, the movies, which translate theirs again in place: the
// recording and the experiment's settings stay) and is remembered.
#include "unoci.h"

#include "errorreport.h"
#include "language.h"
#include "recordview.h"

#include <QActionGroup>
#include <QMenu>

namespace noci {

void TFormNoci::buildLanguageMenu() {
    Ecran1->addSeparator();
    Langue1 = Ecran1->addMenu(QString());
    auto* group = new QActionGroup(this);
    for (const Language language : {Language::French, Language::English}) {
        QAction* a = Langue1->addAction(QString());
        a->setCheckable(true);
        a->setChecked(language == currentLanguage());
        group->addAction(a);
        connect(a, &QAction::triggered, this,
                [language] { guarded([language] { setLanguage(language); }); });
        languageEntries[language == Language::English] = a;
    }
}

// The traces' labels are drawn with them at each Clear: blank traces are
// cleared again in the new language; traces with a sweep on them keep it, and
// take the new labels at their next Clear, as they take a new colour. A past
// sweep being looked at stays.
void TFormNoci::relabelBlankTraces() {
    if (m_bench.recording() || !m_bench.blank() || m_recordView->reviewing())
        return;
    m_bench.clear();
    repaintTraces();
}

void TFormNoci::nameLanguageMenu() {
    Langue1->setTitle(languageMenuTitle());
    for (const Language language : {Language::French, Language::English}) {
        QAction* entry = languageEntries[language == Language::English];
        entry->setText(languageName(language));
        entry->setChecked(language == currentLanguage());
    }
}

} // namespace noci
