/*
 * Runs the salon screen: it builds the room, the girl, her hair and the tools, then turns touches
 * into work by the chosen tool. A drag goes from touchesMoved to tools_.move, which runs on the
 * operations set in wireTools; a touch that did no work is offered to the panel by endTouch, where
 * it can choose a tool or turn a page. Timers drive the blinks, the moods and the hint. workToKeep
 * packs the hair, bubbles, drops and chosen tool into one value, and takeBackWork checks such a
 * value completely before it changes anything.
 */
#include "HairSalon.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "SalonLayout.h"
#include "StrandSprite.h"
#include "activity/ActivityRegistry.h"
#include "activity/Bleed.h"
#include "activity/CornerWeb.h"
#include "activity/GirlPicture.h"
#include "activity/ScreenFill.h"
#include "activity/SettingPanel.h"
#include "activity/TimerKeys.h"
#include "common/DesignSpace.h"
#include "common/GameGlobals.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/Random.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Services.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "engine/scene/StillLayer.h"

using namespace engine;
using DesignSpace::S;
using DesignSpace::sx;
using DesignSpace::sy;

namespace {

constexpr const char* kRandomAnimation = "Random_Animation";
constexpr const char* kResetAllFlag = "ResetAllFlag";
constexpr const char* kShowHint = "ShowHint";
constexpr const char* kFirstHint = "firstHint";
constexpr const char* kOpeningLine = "time to visit the hair salon.mp3";
constexpr const char* kTapSound = "Tap sound.mp3";

// Used as it stands, without the design-space conversion that at() makes. The hint hand and the
// probe wait here between uses.
const Vec2 kParked{salon::kParking.x, salon::kParking.y};

Vec2 at(salon::Point p) { return DesignSpace::pos(p.x, p.y); }

}  // namespace

// "Vocal_Hair_Salon1.mp3" to "Vocal_Hair_Salon25.mp3".
std::vector<std::string> HairSalon::praiseLines() {
  std::vector<std::string> lines;
  for (int i = 1; i <= salon::kPraiseLines; ++i) lines.push_back("Vocal_Hair_Salon" + std::to_string(i) + ".mp3");
  return lines;
}

std::shared_ptr<HairSalon> HairSalon::create() {
  auto layer = makeNode<HairSalon>();
  if (!layer->init()) return nullptr;
  return layer;
}

std::shared_ptr<Scene> HairSalon::scene() {
  auto scene = Scene::create();
  // When init fails create gives null, and the scene is returned without a layer.
  if (auto layer = create()) scene->addChild(std::move(layer));
  return scene;
}

bool HairSalon::init() {
  // When this fails nothing has been built yet. Its counterpart, finishActivity, is the last call
  // of startTimers, so all the building lies between the two.
  if (!beginActivity({.runningView = ActivityRegistry::kHairSalon,
                      .analyticsScreen = "GhoulGlamParlor_HairSalon",
                      .panelHandle = &hairSpaSetting,
                      .panelZ = salon::z::kSettingPanel,
                      .viewFactor = salon::kViewFactor}))
    return false;

  // Counts from 1 to 6; entry 0 is left as it was.
  for (int i = 1; i <= 6; ++i) selectedItam[i] = 0;
  eye_ball = eye_lashes = blush = lips = eye_shadow = 0;

  buildBackground();
  character_.build(this, WhichCharacter);
  visuals_.buildBatches(this);
  // The first callback puts the tools back and clears the bubbles and drops; the second chooses
  // the tool or bottle that the given page starts with.
  panel_.build(this, My_ScreenSize.width > My_ScreenSize.height,
               {[this] {
                  ResetAllFlag();
                  visuals_.clearBubblesAndDrops();
                },
                [this](int page) { enterPage(page); }});
  buildHintHand();
  visuals_.buildProbeAndVisuals(this);
  // The strands are added to the character's layer, so character_ must be built before this.
  // startTimers must come after it, because its dryer pass and default style work on these
  // strands.
  hair_.build(character_.layer(), WhichCharacter);
  wireTools();
  startTimers();
  return true;
}

void HairSalon::buildBackground() {
  const bool phone = isIphone5 || isIphone6;
  auto background = Sprite::create(phone ? "Playarea_Background-i-phone-5.png" : "Background.png");
  if (phone) {
    // On a phone the picture keeps its own width and gets only a vertical scale, further down;
    // elsewhere it is stretched by both screen factors.
    background->setPosition(at(salon::kPhoneBackground));
  } else {
    background->setPosition(DesignSpace::W() / 2, DesignSpace::H() / 2);
    background->setScaleX(sx());
    background->setScaleY(sy());
  }
  // The backdrop and the chair never move: drawn once, shown as one picture.
  StillLayer* backdrop = addChild(StillLayer::create(), salon::z::kBackground);
  Sprite* shown = backdrop->addChild(std::move(background));
  ScreenFill::Add(backdrop, shown->textureName());
  auto panel = Sprite::create("Tool_Panel.png");
  panel->setPosition(DesignSpace::W() / 2, salon::kToolPanelY * sy());
  panel->setScaleX(sx());
  panel->setScaleY(sy());
  // The counter's body runs on down past the design area's bottom edge (drawn with bleed).
  const float layerScaleY = phone ? salon::kPhoneLayerScaleY : 1.0f;
  Bleed::StandByDesignCentre(panel.get(), screen_bleed::kBelow, {1, layerScaleY});
  const Size panelSize = panel->contentSize();
  // The panel is drawn at sy times the layer's scale, so dividing by both turns the bleed into the
  // panel's own points. A bleed of 100 with sy 0.5 and a layer scale of 1 is 200 points.
  const float below = screen_bleed::kBelow.bottom / (sy() * layerScaleY);  // its bleed, in its points
  const float designHeight = panelSize.height - below;
  // These shares are of the design part alone, which is why the bleed was taken off the height and
  // is added back for the cover. With y 0.1 and height 0.6 the cover runs from 0 up to the bleed
  // plus 0.7 of the design height.
  const salon::Shares opaque = salon::kToolPanelOpaque;
  // Opaque from inside its frame down to its bottom: the counter's front below is solid.
  backdrop->addCover(panel, {opaque.x * panelSize.width, 0, opaque.width * panelSize.width,
                             below + (opaque.y + opaque.height) * designHeight});
  // The cover above still needs the panel, so it is handed over to the layer only now; after the
  // move this pointer is empty.
  addChild(std::move(panel), salon::z::kPanel);
  CornerWeb::Hang(this, {{CornerWeb::Corner::TopRight, 90, 0.45f}, {CornerWeb::Corner::TopLeft, 60, 0.35f}},
                  salon::z::kBackground);
  if (phone) {
    setPosition(position().x, salon::kPhoneLayerY);
    // The layer's scale also stretches what stands on it, so the background's own vertical scale
    // below multiplies with this one.
    setScaleY(salon::kPhoneLayerScaleY);
    shown->setScaleY(salon::kPhoneBackgroundScaleY);
    settingPanel()->setScaleY(salon::kPhonePanelScaleY);
  }
  auto chair = Sprite::create("Playarea_chair.png");
  chair->setPosition(at(salon::kChair));
  chair->setScaleX(sx());
  chair->setScaleY(sy());
  backdrop->addChild(std::move(chair), salon::z::kChair);
}

void HairSalon::buildHintHand() {
  auto hand = Sprite::create("HairSalonHand.png");
  // With the anchor on the fingertip, every position given to the hand is the point the finger
  // touches, and the hand turns about that point.
  hand->setAnchorPoint({salon::kHintHandFingertip.x, salon::kHintHandFingertip.y});
  hand->setPosition(at(salon::kHintHand));
  hand->setScaleX(salon::kHintHandScale * sx());
  hand->setScaleY(salon::kHintHandScale * sy());
  hand->setRotation(salon::kHintHandRotation);
  hand->setVisible(false);
  hintHand_ = addChild(std::move(hand), salon::z::kHintHand);
  // The tool the hand holds, its working end at the fingertip, drawn under the finger.
  auto tool = Sprite::create(salon::kTools.front().image);
  // As a child of the hand the tool inherits its scale and turn; the inverse scale here and the
  // opposite rotation below cancel them. A hand scale of 0.5 gives the tool 2, and together they
  // make 1, leaving only the screen factors.
  tool->setScale(1 / salon::kHintHandScale);
  const Size size = hintHand_->contentSize();
  tool->setPosition(size.width * salon::kHintHandFingertip.x, size.height * salon::kHintHandFingertip.y);
  tool->setRotation(-salon::kHintHandRotation);
  hintTool_ = hintHand_->addChild(std::move(tool), -1);
}

void HairSalon::giveHintTheTool() {
  const std::optional<salon::Tool> tool = tools_.active();
  const salon::HandToolEntry* inHand = tool ? HandTool::entryFor(*tool) : nullptr;
  // A tool without a picture for the hand is held as it lies on the panel (tool n is Tool n - 1).
  const auto onPanel = tool ? static_cast<size_t>(*tool) : salon::kTools.size();
  // Without a tool, onPanel is the table's size, so both tests fail, the picture is hidden and the
  // return below keeps the table from being read past its end.
  hintTool_->setVisible(inHand || onPanel < salon::kTools.size());
  if (!hintTool_->isVisible()) return;
  const char* image = inHand ? inHand->image : salon::kTools[onPanel].image;
  hintTool_->setDisplayFrame(SpriteFrame::fromFile(image));
  hintTool_->setAnchorPoint(inHand ? Vec2{inHand->anchor.x, inHand->anchor.y} : Vec2{0.5f, 0.5f});
  const bool tinted = inHand && inHand->tinted;
  // One sprite serves all tools, so an untinted tool must set white again or it would keep the
  // colour of the one before.
  hintTool_->setColor(tinted ? Color3B{colour_.r, colour_.g, colour_.b} : Color3B{255, 255, 255});
}

void HairSalon::startTimers() {
  schedule(
      kRandomAnimation, [this](float) { Random_Animation(); }, static_cast<float>(salon::kRandomAnimationFirst));
  // The opening reset puts every tool on the panel and leaves the shampoo chosen, so that the
  // hint's sweep can be copied at once. A page turned before it has done the same for its own
  // page: the shampoo is chosen only while page 1 shows.
  scheduleOnce(
      kResetAllFlag,
      [this](float) {
        if (panel_.page() != 1) return;
        ResetAllFlag();
        enterPage(1);
      },
      static_cast<float>(salon::kResetDelay));
  scheduleOnce(
      TimerKey::kPrompt, [this](float) { mainSound(); }, static_cast<float>(salon::kOpeningVoiceDelay));
  // The opening pass of the dryer orders the front strands; its turns give way to the style.
  styling_.BlowerMethod(at(salon::kOpeningBlowPoint));
  // Set directly and not through choose(), so chosen_ keeps its value until a later call of
  // choose(), such as the one the delayed reset makes through enterPage.
  tools_.choose(salon::Tool::Shampoo);
  panel_.setMoving({ToolPanel::Item::Tool, 1});
  schedule(
      kShowHint, [this](float) { ShowHint(); }, static_cast<float>(salon::kHintInterval));
  // Its own key lets this single early hint run beside the repeating one. Both go through
  // ShowHint, which does nothing while hint_ is false.
  scheduleOnce(
      kFirstHint, [this](float) { ShowHint(); }, static_cast<float>(salon::kFirstHintDelay));
  hair_.SetDefaultHait();
  finishActivity();
}

void HairSalon::wireTools() {
  using salon::Tool;
  // These are the steps of a drag only. The comb and the dryer also have a start step in
  // touchesBegan, and the dryer an end step in endTouch, so a change to either tool may need to be
  // made in several places.
  const std::pair<Tool, ToolDispatch::Operation> operations[] = {
      {Tool::Shampoo, [this](Vec2 p) { washing_.Shampoo_Method(p); }},
      {Tool::Towel, [this](Vec2 p) { washing_.Towel_Method(p); }},
      {Tool::Shower, [this](Vec2 p) { washing_.Shower_Method(p); }},
      {Tool::Comb, [this](Vec2 p) { styling_.CombMethod(p); }},
      {Tool::Dryer, [this](Vec2 p) { styling_.dryerMove(p); }},
      {Tool::Scissors, [this](Vec2 p) { cutting_.SccisorMethod(p); }},
      {Tool::Trimmer, [this](Vec2 p) { cutting_.TrimmerMethod(p); }},
      {Tool::HairOil, [this](Vec2 p) { cutting_.HairOilMethod(p); }},
      {Tool::Straightener, [this](Vec2 p) { styling_.StraightMethod(p); }},
      {Tool::Curl, [this](Vec2 p) { styling_.CurlMethod(p); }},
      {Tool::SoftCurl, [this](Vec2 p) { styling_.SoftCurlMethod(p); }},
      {Tool::Colour, [this](Vec2 p) { colouring_.ColorMethod(p); }},
      {Tool::Razor, [this](Vec2 p) { cutting_.RazorMethod(p); }},
  };
  for (const auto& [tool, op] : operations) tools_.setOperation(tool, op);
}

void HairSalon::mainSound() { voice_.PlayFile(kOpeningLine); }

void HairSalon::RemoveChildSeq(Node* node) {
  if (node) removeChild(node, false);
}

// Puts the tools back and allows the hint again. A caller that chooses a tool does so after this,
// since the flags are cleared here, and one that needs another value of hint_ must also set it
// afterwards, as takeBackWork does.
void HairSalon::ResetAllFlag() {
  stopToolSounds();
  hideHint();
  hint_ = true;
  visuals_.park();
  panel_.putBack();
  tools_.clearFlags();
}

void HairSalon::hideHint() {
  // Stopped before the hand is moved: a hint still running would otherwise carry it on along its
  // sweep and let off its remaining sparkle.
  hintHand_->stopAllActions();
  hintHand_->setPosition(kParked);
  hintHand_->setVisible(false);
  hintTool_->setVisible(false);
}

// Touches ------------------------------------------------------------------------------

void HairSalon::touchesBegan(const std::vector<Touch*>& touches) {
  const Vec2 p = trackTouch(touches);
  touchStart_ = lastMove_ = p;
  unschedule(kRandomAnimation);
  if (isMultiLanguagePopupOpen) return;
  if (tools_.isSet(salon::Tool::Dryer)) styling_.dryerStart();
  if (tools_.isSet(salon::Tool::Comb)) styling_.combStart(p);
}

void HairSalon::touchesMoved(const std::vector<Touch*>& touches) {
  if (isMultiLanguagePopupOpen) return;
  const Vec2 p = trackTouch(touches);
  // The distance is measured from the last move that was accepted, not from the last event, so a
  // slow drag still adds up. With a threshold of 5, steps of 2 in one direction are dropped twice
  // and pass at the third, at 6.
  if (std::hypot(p.x - lastMove_.x, p.y - lastMove_.y) < salon::kMoveThreshold) return;
  lastMove_ = p;
  if (!tools_.isSet(salon::Tool::Dryer)) character_.lookAt(p, {DesignSpace::W() / 2, DesignSpace::H() / 2});
  // When no tool takes the move the hint stays as it is; only a drag that works ends it, until
  // ResetAllFlag allows it again.
  if (!tools_.move(p)) return;
  showToolInHand(p);
  hint_ = false;
  toolDragMoved();
  hideHint();
}

void HairSalon::showToolInHand(Vec2 p) {
  const std::optional<salon::Tool> tool = tools_.active();
  if (!tool) return;
  // The dryer's stream takes the turn of the second front strand; the dryer points the same way.
  visuals_.hand().follow(*tool, p, hair_.front()[1].sprite->rotation(), colour_);
}

void HairSalon::touchesEnded(const std::vector<Touch*>& touches) { endTouch(trackTouch(touches)); }

void HairSalon::endTouch(Vec2 p) {
  if (isMultiLanguagePopupOpen) return;
  schedule(
      kRandomAnimation, [this](float) { Random_Animation(); }, static_cast<float>(salon::kRandomAnimationAfterTouch));
  character_.lookAhead();
  if (tools_.isSet(salon::Tool::Dryer)) styling_.dryerEnd();
  // Stops whatever the strands are still running and drops the comb marks, so that the next touch
  // starts from still hair.
  hair_.settle();
  // Read before tools_.endTouch() and kept, because the choice of praise below comes after that
  // call.
  const bool worked = tools_.toolUsed();
  // Only a touch that did no work can be a press on the panel, so a drag that ends over a tool
  // does not choose it. A press that is taken returns here and skips the parking and the end of
  // the drag below.
  if (!worked && pressPanel(p)) return;
  visuals_.park();
  tools_.endTouch();
  toolDragEnded();
  stopToolSounds();
  // Praise follows work: a tap, on a tool or on her, is no drag to praise.
  if (worked && Random::shared().next() % 3 == 1) Appreciation_Sound();
  visuals_.probe()->setScale(S());
  visuals_.probe()->setPosition(kParked);
}

// Tells whether the panel took the press. The result of a page turn is passed on, so when turn()
// gives false the touch ends like any other.
bool HairSalon::pressPanel(Vec2 p) {
  const ToolPanel::Item item = panel_.itemAt(p);
  switch (item.kind) {
    case ToolPanel::Item::Next: return panel_.turn(+1);
    case ToolPanel::Item::Prev: return panel_.turn(-1);
    case ToolPanel::Item::Tool:
    case ToolPanel::Item::Bottle:
      // The reset comes before choose(), as it would otherwise put back the tool just chosen.
      ResetAllFlag();
      Services::audio().playEffect(kTapSound);
      choose(item);
      return true;
    case ToolPanel::Item::None: break;
  }
  return false;
}

// Numbers count from 1, so item 1 reads entry 0 and a number of 0 must not get here. Only a bottle
// changes colour_; another tool leaves the last colour standing.
void HairSalon::choose(ToolPanel::Item item) {
  chosen_ = item;
  panel_.setMoving(item);
  if (item.kind == ToolPanel::Item::Bottle) {
    tools_.choose(salon::Tool::Colour);
    colour_ = salon::kBottles[item.number - 1].colour;
  } else {
    tools_.choose(salon::kTools[item.number - 1].tool);
  }
}

void HairSalon::enterPage(int page) {
  // Pages count from 1 as well: page 1 reads entry 0. Each entry names the item that is chosen
  // when its page opens.
  const salon::PageEntry& entry = salon::kPages[page - 1];
  choose({entry.bottles ? ToolPanel::Item::Bottle : ToolPanel::Item::Tool, entry.selected});
}

// Moods, blinks and the hint ---------------------------------------------------------

void HairSalon::Random_Animation() {
  // Of the ten outcomes each mood has one and the blink has the other seven, so she blinks in
  // about 70% of the calls.
  switch (Random::shared().next() % 10) {
    case 0: Happy_Animation(); break;
    case 1: Angry_Animation(); break;
    case 2: Sad_Animation(); break;
    default: EyeAnimation(); break;
  }
}

void HairSalon::EyeAnimation() {
  const int g = character_.girl();
  // The first picture is repeated at the end, so the eyes finish as they began.
  character_.sprite(salon::Part::Eyes)
      ->runAction(Animate::create(Animation::fromFiles(
          {SalonCharacter::imageOf("Character%d_Eyes_1.png", g), SalonCharacter::imageOf("Character%d_Eyes_2.png", g),
           SalonCharacter::imageOf("Character%d_Eyes_1.png", g)},
          0.15)));
}

void HairSalon::showMood(const salon::Mood& mood) {
  character_.sprite(salon::Part::BrowL)->setDisplayFrame(SpriteFrame::fromFile(mood.browL));
  character_.sprite(salon::Part::BrowR)->setDisplayFrame(SpriteFrame::fromFile(mood.browR));
  // The brows' file names are used as the mood gives them, while the lips' name is worked out for
  // the girl shown.
  character_.sprite(salon::Part::Lips)
      ->setDisplayFrame(SpriteFrame::fromFile(GirlPicture(mood.lips, character_.girl())));
}

void HairSalon::moodForASecond(const salon::Mood& mood) {
  showMood(mood);
  // A new mood replaces the last one's way back (and any banner scaling under way).
  stopAllActions();
  // Must follow stopAllActions, which would cancel it. Without that stop, a mood shown at 0 s
  // would end one begun at 0.6 s when its own second is over, after only 0.4 s.
  runAction(Sequence::create(DelayTime::create(1.0), CallFunc::create([this] { Normal_Animation(); })));
}

void HairSalon::Happy_Animation() { moodForASecond(salon::kHappy); }

void HairSalon::Angry_Animation() { moodForASecond(salon::kAngry); }

void HairSalon::Sad_Animation() { moodForASecond(salon::kSad); }

void HairSalon::Normal_Animation() { showMood(salon::kNormal); }

void HairSalon::Appreciation_Sound() {
  if (Random::shared().next() % 3 != 1) return;
  voice_.Play(static_cast<int>(Random::shared().next() % salon::kPraiseLines));
}

void HairSalon::ShowHint() {
  if (!hint_) return;
  giveHintTheTool();
  // The first hint and the repeating one may overlap; stopping the earlier run keeps two sequences
  // from moving the hand at once.
  hintHand_->stopAllActions();
  // The hand jumps to its start while it is still hidden, then shows, blinks three times,
  // sparkles, sweeps for a second, sparkles again and hides. The whole hint takes about 1.8 s, and
  // hideHint can break it off at any step.
  hintHand_->runAction(Sequence::create(MoveTo::create(0.001, at(salon::kHintFrom)), Show::create(),
                                        Blink::create(0.8, 3), CallFunc::create([this] { ParticleOnHint(); }),
                                        MoveTo::create(1.0, at(salon::kHintTo)), CallFunc::create([this] {
                                          ParticleOnHint();
                                          hintHand_->setVisible(false);
                                          hintTool_->setVisible(false);
                                        })));
}

void HairSalon::ParticleOnHint() {
  auto sparkle = ParticleSystem::create("TapPartical.plist");
  if (!sparkle) return;
  // The hand stands on its fingertip: the sparkle goes where it touches.
  sparkle->setPosition(hintHand_->position());
  sparkle->setScaleX(sx());
  sparkle->setScaleY(sy());
  // Each full hint adds two of these, so they remove themselves when they finish and do not pile
  // up on the layer.
  sparkle->setAutoRemoveOnFinish(true);
  addChild(std::move(sparkle), salon::z::kHintHand);
}

// The work ------------------------------------------------------------------------------

namespace {

// strandWork, fitsStrand and putBackStrand share this order by index. A new field has to be added
// to all three and counted here; an array of any other length is refused.
constexpr int kStrandFields = 10;  // turn, scale x and y, shown, r, g, b, kind, flutter frame, z

Value strandWork(const Hair::Strand& strand) {
  const StrandSprite& s = *strand.sprite;
  const Color3B c = s.color();
  // Whether a strand flutters is not stored anywhere: it is read off the picture shown, by
  // comparing its name with that of the second frame of the strand's kind.
  const bool flutter = s.images().nameOf(s.displayFrame()) == s.images().nameOf(s.images().frame(strand.kind, 1));
  return Value::array({Value::real(s.rotation()), Value::real(s.scaleX()), Value::real(s.scaleY()),
                       Value::boolean(s.isVisible()), Value::integer(c.r), Value::integer(c.g), Value::integer(c.b),
                       Value::integer(strand.kind), Value::boolean(flutter), Value::integer(s.zOrder())});
}

bool fitsStrand(const Value& v) {
  if (v.type() != Value::Type::Array || v.size() != kStrandFields) return false;
  // Takes whole numbers as well as real ones, but no infinity or NaN and nothing of a million or
  // more either way, since these values go straight into the sprite's turn and scale.
  auto number = [&](size_t i) {
    const Value& n = v[i];
    return (n.type() == Value::Type::Real || n.type() == Value::Type::Integer) && std::isfinite(n.asReal()) &&
           std::fabs(n.asReal()) < 1e6;
  };
  // The bounds matter for the narrowing casts in putBackStrand: a colour part of 256 would wrap
  // round to 0 in a uint8_t.
  auto whole = [&](size_t i, int lo, int hi) {
    return v[i].type() == Value::Type::Integer && v[i].asInt() >= lo && v[i].asInt() <= hi;
  };
  return number(0) && number(1) && number(2) && v[3].type() == Value::Type::Bool && whole(4, 0, 255) &&
         whole(5, 0, 255) && whole(6, 0, 255) && whole(7, salon::kStraight, 3) && v[8].type() == Value::Type::Bool &&
         whole(9, -100000, 100000);
}

void putBackStrand(Hair& hair, Hair::Strand& strand, const Value& v) {
  StrandSprite& s = *strand.sprite;
  // Running actions are stopped first, or they could overwrite the turn and picture set below.
  s.stopAllActions();
  s.setRotation(static_cast<float>(v[0].asReal()));
  s.setScaleX(static_cast<float>(v[1].asReal()));
  s.setScaleY(static_cast<float>(v[2].asReal()));
  s.setVisible(v[3].asBool());
  s.setColor(
      {static_cast<uint8_t>(v[4].asInt()), static_cast<uint8_t>(v[5].asInt()), static_cast<uint8_t>(v[6].asInt())});
  // setKind shows the kind's first frame, so the flutter frame can only be put back after it.
  hair.setKind(strand, static_cast<int>(v[7].asInt()));
  if (v[8].asBool()) s.setDisplayFrame(s.images().frame(strand.kind, 1));
  s.parent()->reorderChild(&s, static_cast<int>(v[9].asInt()));
  strand.combMark = false;
}

// Gives two numbers for each child, or three with its scale. Only the x scale is kept, and
// fitsPoints has to be asked for the same count: 2 for bubbles, 3 for drops.
Value pointsOf(const SpriteBatch& batch, bool withScale) {
  Value::Array points;
  for (const auto& child : batch.children()) {
    Value::Array p{Value::real(child->position().x), Value::real(child->position().y)};
    if (withScale) p.push_back(Value::real(child->scaleX()));
    points.push_back(Value::array(std::move(p)));
  }
  return Value::array(std::move(points));
}

bool fitsPoints(const Value& v, size_t fields) {
  // A longer list is refused as a whole, which limits how many bubbles or drops takeBackWork can
  // put back.
  if (v.type() != Value::Type::Array || v.size() > 5000) return false;
  for (const Value& p : v.asArray()) {
    if (p.type() != Value::Type::Array || p.size() != fields) return false;
    for (const Value& n : p.asArray()) {
      if ((n.type() != Value::Type::Real && n.type() != Value::Type::Integer) || !std::isfinite(n.asReal()))
        return false;
    }
  }
  return true;
}

}  // namespace

// Only reads the scene and changes nothing in it. The keys and the order inside the arrays must
// match what takeBackWork reads.
std::optional<Value> HairSalon::workToKeep() {
  Value::Array front, back;
  for (const Hair::Strand& s : hair_.front()) front.push_back(strandWork(s));
  for (const Hair::Strand& s : hair_.back()) back.push_back(strandWork(s));
  return Value::dict(
      {{"front", Value::array(std::move(front))},
       {"back", Value::array(std::move(back))},
       {"bubbles", pointsOf(*visuals_.bubbles(), false)},
       {"drops", pointsOf(*visuals_.drops(), true)},
       {"page", Value::integer(panel_.page())},
       {"bottle", Value::boolean(chosen_.kind == ToolPanel::Item::Bottle)},
       {"item", Value::integer(chosen_.number)},
       {"colour", Value::array({Value::integer(colour_.r), Value::integer(colour_.g), Value::integer(colour_.b)})},
       {"hint", Value::boolean(hint_)}});
}

bool HairSalon::takeBackWork(const Value& work) {
  const Value &front = work["front"], &back = work["back"], &colour = work["colour"];
  const Value &page = work["page"], &item = work["item"];
  const bool bottle = work["bottle"].asBool();
  auto strandsFit = [](const Value& set, size_t n) {
    if (set.type() != Value::Type::Array || set.size() != n) return false;
    return std::all_of(set.asArray().begin(), set.asArray().end(), fitsStrand);
  };
  auto whole = [](const Value& v, int lo, int hi) {
    return v.type() == Value::Type::Integer && v.asInt() >= lo && v.asInt() <= hi;
  };
  // Everything is checked before the first strand is touched, so a false result leaves the scene
  // as it was. The strand counts must equal those of the hair just built, and the highest item
  // number depends on whether a bottle or a tool was chosen; 0 stands for no item.
  if (!strandsFit(front, hair_.front().size()) || !strandsFit(back, hair_.back().size()) ||
      !fitsPoints(work["bubbles"], 2) || !fitsPoints(work["drops"], 3) || !whole(page, 1, salon::kPageCount) ||
      work["bottle"].type() != Value::Type::Bool || !whole(item, 0, bottle ? salon::kBottleCount : salon::kToolCount) ||
      colour.type() != Value::Type::Array || colour.size() != 3 || !whole(colour[0], 0, 255) ||
      !whole(colour[1], 0, 255) || !whole(colour[2], 0, 255) || work["hint"].type() != Value::Type::Bool) {
    return false;
  }
  for (size_t i = 0; i < hair_.front().size(); ++i) putBackStrand(hair_, hair_.front()[i], front[i]);
  for (size_t i = 0; i < hair_.back().size(); ++i) putBackStrand(hair_, hair_.back()[i], back[i]);
  // The turns have just been replaced, so the remembered ones are taken again from them.
  hair_.SetPreviousRotation();
  for (const Value& p : work["bubbles"].asArray()) {
    washing_.putBackBubble({static_cast<float>(p[0].asReal()), static_cast<float>(p[1].asReal())});
  }
  for (const Value& p : work["drops"].asArray()) {
    washing_.putBackDrop({static_cast<float>(p[0].asReal()), static_cast<float>(p[1].asReal())},
                         static_cast<float>(p[2].asReal()));
  }
  // Her tool on its page at once, in place of the opening's shampoo a moment later; the probe
  // parked as a lifted finger leaves it.
  unschedule(kResetAllFlag);
  ResetAllFlag();
  visuals_.probe()->setScale(S());
  visuals_.probe()->setPosition(kParked);
  // Set after ResetAllFlag, which has just made it true.
  hint_ = work["hint"].asBool();
  // Set before choose(): a bottle then brings its own colour from the table, while any other tool
  // keeps this one.
  colour_ = {static_cast<uint8_t>(colour[0].asInt()), static_cast<uint8_t>(colour[1].asInt()),
             static_cast<uint8_t>(colour[2].asInt())};
  panel_.showPageAtOnce(static_cast<int>(page.asInt()));
  // With 0 nothing is chosen, and choose() would read the entry before the table's first. The kept
  // item is chosen here instead of calling enterPage, which would choose the page's starting item.
  if (item.asInt() > 0) {
    const ToolPanel::Item chosen{bottle ? ToolPanel::Item::Bottle : ToolPanel::Item::Tool,
                                 static_cast<int>(item.asInt())};
    choose(chosen);
  }
  return true;
}
