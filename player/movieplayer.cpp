#include "movieplayer.h"

namespace noci {

MoviePlayer::MoviePlayer(QWidget* parent) : QWidget(parent) {}
MoviePlayer::~MoviePlayer() = default;
void MoviePlayer::setMovie(const QString& path) {
    m_path = path;
}
void MoviePlayer::Play() {
    m_playing = true;
}
void MoviePlayer::Stop() {
    m_playing = false;
}
QString MoviePlayer::GetVariable(const QString&) const {
    return {};
}
bool MoviePlayer::SetVariable(const QString&, const QString&) {
    return false;
}
void MoviePlayer::focusMovie() {
    setFocus();
}
void MoviePlayer::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
}
void MoviePlayer::deliverCommand(const QString& command, const QString& args) {
    emit FSCommand(command, args);
}
void MoviePlayer::unload() {}
void MoviePlayer::showFailure(const QString& message) {
    m_failure = message;
}
void MoviePlayer::fitMovie() {}
void useSoftwareSceneGraph() {}
MovieFit showAllFit(qreal, qreal, qreal, qreal) {
    return {};
}

} // namespace noci
