#pragma once

// The look book's layout and tables in one place: the scene places its sprites by these
// numbers and the art generator draws its pictures by them. Canvas points are on the
// 768 x 1024 authoring canvas; sizes are on-screen design points. Plain data.

namespace lookbook {

struct Point {
  float x, y;
};

// Pages of six thumbnails, three across and two down, newest first.
inline constexpr int kPerPage = 6;
inline constexpr int kColumns = 3;
inline constexpr Point kFirstSlot = {150, 690};
inline constexpr float kColumnStep = 234, kRowStep = -360;
// A thumbnail on screen (design points) and the card behind it, a little larger.
inline constexpr float kThumbW = 84, kThumbH = 149;
inline constexpr float kCardW = 96, kCardH = 162;
// Pages slide in from a screen's width away and wait off screen.
inline constexpr double kSlideSeconds = 0.3;

// Buttons (canvas) and their on-screen size.
inline constexpr Point kHomeAt = {70, 955};
inline constexpr Point kRemoveAllAt = {698, 955};
inline constexpr Point kFullAt = {384, 950};
inline constexpr Point kPreviousAt = {90, 95};
inline constexpr Point kNextAt = {678, 95};
inline constexpr Point kEmptyAt = {384, 540};
inline constexpr float kButtonSize = 54;
inline constexpr float kArrowSize = 50;
inline constexpr float kFullW = 84, kFullH = 64;
// The sign that looks cannot be kept here (the folder refuses them, or the disk is full), in
// the book and, where a remove failed, over the open look; the dress-up room shows it too.
inline constexpr Point kNotKeptAt = {545, 950};
inline constexpr Point kRemoveRefusedAt = {568, 215};
inline constexpr float kNotKeptW = 70, kNotKeptH = 64;
inline constexpr float kEmptyW = 250, kEmptyH = 300;

// The open look: the picture at this share of the screen, and its buttons.
inline constexpr Point kPictureAt = {384, 540};
inline constexpr float kPictureScale = 0.72f;
inline constexpr Point kCloseAt = {698, 955};
inline constexpr Point kWearAt = {200, 95};
inline constexpr Point kShareAt = {384, 95};
inline constexpr Point kRemoveAt = {568, 95};
inline constexpr float kBigButtonSize = 64;
inline constexpr double kOpenSeconds = 0.25;
inline constexpr double kShareLockSeconds = 0.5;

// The plain confirmation that stands before removing on the desktop.
inline constexpr Point kConfirmAt = {384, 540};
inline constexpr float kConfirmW = 260, kConfirmH = 220;
inline constexpr Point kYesAt = {0.27f, 0.24f};  // shares of the panel's width and height
inline constexpr Point kNoAt = {0.73f, 0.24f};

// Z-orders.
inline constexpr int kBackgroundZ = 0;
inline constexpr int kPagesZ = 5;
inline constexpr int kButtonsZ = 10;
inline constexpr int kViewerZ = 100;
inline constexpr int kConfirmZ = 200;

// Pictures.
inline constexpr const char* kBackground = "LookBook_background.png";
inline constexpr const char* kCard = "LookBook_card.png";
inline constexpr const char* kHome = "LookBook_home.png";
inline constexpr const char* kRemoveAll = "LookBook_removeAll.png";
inline constexpr const char* kFull = "LookBook_full.png";
inline constexpr const char* kNotKept = "LookBook_notKept.png";
inline constexpr const char* kEmpty = "LookBook_empty.png";
inline constexpr const char* kPrevious = "LookBook_previous.png";
inline constexpr const char* kNext = "LookBook_next.png";
inline constexpr const char* kFrame = "LookBook_frame.png";
inline constexpr const char* kClose = "LookBook_close.png";
inline constexpr const char* kWear = "LookBook_wear.png";
inline constexpr const char* kShare = "LookBook_share.png";
inline constexpr const char* kRemove = "LookBook_remove.png";
inline constexpr const char* kConfirm = "LookBook_confirm.png";
inline constexpr const char* kYes = "LookBook_yes.png";
inline constexpr const char* kNo = "LookBook_no.png";
inline constexpr const char* kMainButton = "Main_book.png";

// Sounds.
inline constexpr const char* kMusic = "LEVEL SCREEN MUSIC.mp3";
inline constexpr const char* kPageSound = "Character window flip.mp3";
inline constexpr const char* kOpenSound = "particle 1.mp3";
inline constexpr const char* kLines[] = {"wonderful.mp3", "looking stunning .mp3", "wow beautiful .mp3",
                                         "I AM LOOKING BEAUTIFUL .mp3"};

}  // namespace lookbook
