// The music system's close-up: its cobwebs and dust go, two taps drop the broken motor out, and a new one goes in.

#include "rooms/hall/jobs.h"
#include "rooms/hall/rub_tools.h"

namespace rooms::hall {
namespace {

// The tools carry the work from stage to stage: the web remover is given Step::SpeakerDust to go
// on to, the brush calls offerMotor, and the second tap on the motor leads to Step::NewMotor. The
// taps have no step of their own, so motorTaps tells them apart.
class Speaker : public HallJob {
 public:
  explicit Speaker(Scenery& scenery) : HallJob(scenery) {
    openOnTap(scenery.furniture.musicSystem, speaker.closeUp, Step::SpeakerCobwebs);
    room.onSetUp(Step::SpeakerCobwebs, [this] {
      room.aimHint({638.4, 61.3}, webRemover.heldOver(speaker.cobwebs[2].position()));
      webRemover.comeIn();
    });
    room.onSetUp(Step::SpeakerDust, [this] {
      // From the brush on the ledge, as in the room and at the clock.
      room.aimHint({594, 155}, {349.2, 614.8});
      brush.comeIn([this] { room.pointAt(room.hintEnd()); });
    });
    room.onTap(speaker.motor, [this] {
      play(touchSound);
      room.arrows()[0].hide();
      // Counted before it is compared: the first tap makes 1 and opens the motor, the second makes
      // 2 and drops it.
      ++motorTaps == 1 ? openMotor() : dropMotor();
    });
    room.onSetUp(Step::NewMotor, [this] { bringNewMotor(); });
    newMotor.onMove = [this] {
      if (newMotor.held.meets(room.hitBox())) fitNewMotor();
    };
  }

 private:
  void offerMotor() {
    speaker.fumes.show();
    room.pointAt({387.6, 564.3});
    set(speaker.motor, State::Free);
  }

  void openMotor() {
    speaker.motor.setPicture("QZ_H_Motter_Use_1.png");
    room.after(0.7s, [this] {
      set(speaker.motor, State::Free);
      room.arrows()[0].show();
    });
  }

  void dropMotor() {
    speaker.fumes.hide();
    speaker.motor.run(jumpBy(0.6s, downward, 20), hide());
    room.run(wait(1s), room.praising({400.8, 525.5}), call([this] {
               room.hitBox().setPosition({384, 531.8});
             }),
             wait(0.8s), room.setUp(Step::NewMotor));
  }

  void bringNewMotor() {
    room.aimHint({438, 50.5}, {386.4, 531.8});
    // The room's hit box stands still here as the target, and onMove tests the held motor against
    // it.
    room.hitBox().setPosition({385.2, 534.5});
    // fitNewMotor brings it back to full size as it jumps into place.
    newMotor.held.setScale(0.7);
    newMotor.bringBoth([this] {
      room.pointAt({388.8, 556.2});
      room.startHints();
    });
  }

  void fitNewMotor() {
    room.arrows()[0].hide();
    play(touchSound);
    set(newMotor.held, State::Busy);
    newMotor.held.run(jumpTo(0.4s, {441.6, 425.5}, 30), scaleTo(0.3s, 1));
    // Three rounds of three 0.3 s fades take 2.7 s after the wait of 0.7 s, so the display is
    // opaque again at about 3.4 s, before the praise at 3.7 s and the closing at 5.2 s.
    speaker.display.run(wait(0.7s),
                        repeat(3, fadeTo(0.3s, 150), sound("beep.mp3"), fadeTo(0.3s, 0), fadeTo(0.3s, 255)));
    room.run(wait(3.7s), room.praising({393.6, 524.6}));
    speaker.closeUp.run(wait(5.2s), speaker.closeUp.closing(), wait(0.5s), room.praising({57.6, 489.5}), wait(0.5s),
                        invitingTap(scenery.furniture.statue, {212.4, 556.2}));
  }

  // Stays above the tools, because members are initialised in the order of declaration and the
  // tools' initialisers read it.
  const SpeakerCloseUp& speaker = scenery.speaker;
  WebRemover webRemover{room,
                        speaker.webRemover,
                        {.pieces = speaker.cobwebs, .share = 0.16, .enough = 98},
                        TearDown::SpeakerWebRemover,
                        Step::SpeakerDust};
  BrushTool brush{
      room, speaker.brush, {.pieces = {speaker.dust}, .share = 0.4, .fade = 1}, TearDown::SpeakerBrush, call([this] {
        offerMotor();
      })};
  TrayTool newMotor{room, {speaker.newMotor, speaker.newMotor}, {.hintsOnReturn = true}};
  int motorTaps = 0;
};

}  // namespace

std::unique_ptr<TrayJob> makeSpeaker(Scenery& scenery) { return std::make_unique<Speaker>(scenery); }

}  // namespace rooms::hall
