/*
 * Exposes four core playback classes to QML in this module under their own class names without
 * touching those classes: each empty gadget struct only points the QML type registration at its
 * foreign class.
 */
#pragma once

// The player's core types as QML sees them in `Pelimora.Platform`, beside the
// video item that draws them.
#include "Core/Playback/ChoiceListModel.h"
#include "Core/Playback/PlaybackControls.h"
#include "Core/Playback/PlayerManager.h"
#include "Core/Playback/SubtitleRenderer.h"

#include <QObject>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

struct PlayerManagerForeign {
    Q_GADGET
    QML_FOREIGN(PlayerManager)
    QML_NAMED_ELEMENT(PlayerManager)
};

struct SubtitleRendererForeign {
    Q_GADGET
    QML_FOREIGN(SubtitleRenderer)
    QML_NAMED_ELEMENT(SubtitleRenderer)
};

// PlaybackControls and ChoiceListModel are usable from QML but cannot be declared there; trying to
// fails with the given message.
struct PlaybackControlsForeign {
    Q_GADGET
    QML_FOREIGN(PlaybackControls)
    QML_NAMED_ELEMENT(PlaybackControls)
    QML_UNCREATABLE("Made by the player screens' models.")
};

struct ChoiceListModelForeign {
    Q_GADGET
    QML_FOREIGN(ChoiceListModel)
    QML_NAMED_ELEMENT(ChoiceListModel)
    QML_UNCREATABLE("Made by the player screens' models.")
};
