// A movie that reads the bench and tries to change it in every way a script can.
import QtQuick

Item {
    width: 200
    height: 100
    property int niveauVu: banc.niveau
    property int spinalVu: banc.spinal
    property bool enregistrementVu: banc.enregistrement
    property int pasVu: banc.pas
    property int points: banc.courbe.length
    property int dernier: banc.courbe[100]

    // The attempts that went without an error: they must have done nothing.
    function essayer() {
        let passees = []
        const tentatives = [
            () => { banc.niveau = 99 },
            () => { banc.courbe = [] },
            () => { banc.spinal = 3 },
            () => { banc.setCurve([]) },
            () => { banc.setLive(1, {}, true, 4) },
            () => { banc.follow(null) },
            () => { banc.shared() },
            () => { banc.deleteLater() },
            () => { banc.destroy() }
        ]
        for (let i = 0; i < tentatives.length; ++i) {
            try { tentatives[i]() ; passees.push(i) } catch (e) {}
        }
        return passees.join(" ")
    }
}
