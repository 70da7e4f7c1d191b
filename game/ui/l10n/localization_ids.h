/*
 * Gives code one compile-checked name for each localisation key, so a mistyped constant fails to
 * build where a mistyped string would only fail at lookup. The values are pointers to string
 * literals, valid for the whole run and usable without an instance or any start-up order. The
 * compiler checks the names but not the strings: changing a string means changing the same key in
 * the locale tables and in any template or level file that writes it out.
 */
#pragma once
// LocalizationIds: every localisation key the game uses, as constants. A constant's name is its key in
// upper case with every "." written "_" (UI_LIVES_DIALOG_TITLE is "ui.lives_dialog.title"); the first
// segment names the table: "ui", "item" or "simple".
//
//   label.AddComponent<LocalizeString>(LocalizationIds::UI_LIVES_DIALOG_TITLE);
//   std::string body = localizationSystem->Translate(LocalizationIds::UI_EXIT_DIALOG_BODY);
//
// Every key here exists in every locale under content/l10n (a test checks it, and the rule of the
// names). Keys that only templates or level files carry are listed too, so this is the one place to
// look a key up.

namespace game {

// The naming rule works one way only, because "." and "_" both become "_":
// UI_MAIN_SCREEN_PLAY_LEVEL is "ui.main_screen.play_level", but UI_MAIN_SCREEN_STUFF_PLAY is
// "ui.main_screen.stuff.play". A key therefore cannot be rebuilt from its constant's name. Two
// keys that differ only in those signs would need the same name and would not compile together.
// The constants are plain char pointers, so == compares addresses; compare them as strings.
class LocalizationIds {
 public:
  // Privacy dialog.
  static constexpr const char* UI_GDPR_TITLE = "ui.gdpr.title";
  // The long text is called "description" here, in the hidden-stuff fail dialog and under the
  // market's no_ads; the other dialogs with a long text call it "body".
  static constexpr const char* UI_GDPR_DESCRIPTION = "ui.gdpr.description";
  static constexpr const char* UI_GDPR_TERMS_OF_SERVICE = "ui.gdpr.terms_of_service";
  static constexpr const char* UI_GDPR_PRIVACY_POLICY = "ui.gdpr.privacy_policy";
  static constexpr const char* UI_GDPR_CONSENT_SETTINGS = "ui.gdpr.consent_settings";

  // Main screen.
  static constexpr const char* UI_MAIN_SCREEN_PLAY_LEVEL = "ui.main_screen.play_level";
  // A separate text from UI_PROGRESSION_TITLE, which lives under "ui.progression".
  static constexpr const char* UI_MAIN_SCREEN_PROGRESSION = "ui.main_screen.progression";
  static constexpr const char* UI_MAIN_SCREEN_STUFF_PLAY = "ui.main_screen.stuff.play";
  // "stuff" is a segment of its own, while "next_room" is one segment with an underscore.
  static constexpr const char* UI_MAIN_SCREEN_STUFF_NEXT_ROOM = "ui.main_screen.stuff.next_room";
  static constexpr const char* UI_MAIN_SCREEN_STUFF_SOON = "ui.main_screen.stuff.soon";

  // Tab bar.
  static constexpr const char* UI_NAVIGATION_MARKET_TAB = "ui.navigation.market_tab";
  static constexpr const char* UI_NAVIGATION_REGULAR_TAB = "ui.navigation.regular_tab";
  // The three tab keys share one pattern, a tab name followed by "_tab" as the last segment.
  static constexpr const char* UI_NAVIGATION_STUFF_TAB = "ui.navigation.stuff_tab";

  // Game screen.
  static constexpr const char* UI_GAME_SCREEN_STUFF_GOAL_STEP = "ui.game_screen.stuff.goal_step";

  // Settings dialog.
  static constexpr const char* UI_SETTINGS_DIALOG_TITLE = "ui.settings_dialog.title";
  // A sibling of "title", not a child: the underscore keeps it at the same depth, and a lookup of
  // one never yields the other.
  static constexpr const char* UI_SETTINGS_DIALOG_TITLE_LEVEL = "ui.settings_dialog.title_level";
  static constexpr const char* UI_SETTINGS_DIALOG_CONTINUE = "ui.settings_dialog.continue";
  // Five dialogs have a "main_menu" key of their own: settings, regular finish, hidden-stuff
  // finish, hidden-stuff fail and restart. Rewording one of these texts leaves the other four as
  // they were.
  static constexpr const char* UI_SETTINGS_DIALOG_MAIN_MENU = "ui.settings_dialog.main_menu";

  // Progression.
  static constexpr const char* UI_PROGRESSION_TITLE = "ui.progression.title";

  // Finish dialog of a regular level.
  static constexpr const char* UI_FINISH_REGULAR_DIALOG_TITLE = "ui.finish_regular_dialog.title";
  // Only the source line is broken here; the key is a single literal.
  static constexpr const char* UI_FINISH_REGULAR_DIALOG_CHARACTER_PROGRESS =
      "ui.finish_regular_dialog.character_progress";
  static constexpr const char* UI_FINISH_REGULAR_DIALOG_CHARACTER_GOT = "ui.finish_regular_dialog.character_got";
  static constexpr const char* UI_FINISH_REGULAR_DIALOG_TAP = "ui.finish_regular_dialog.tap";
  static constexpr const char* UI_FINISH_REGULAR_DIALOG_STARS = "ui.finish_regular_dialog.stars";
  // "get" also appears under the hidden-stuff fail dialog and the lives dialog, as separate keys
  // with separate texts.
  static constexpr const char* UI_FINISH_REGULAR_DIALOG_GET = "ui.finish_regular_dialog.get";
  static constexpr const char* UI_FINISH_REGULAR_DIALOG_NEXT_LEVEL = "ui.finish_regular_dialog.next_level";
  static constexpr const char* UI_FINISH_REGULAR_DIALOG_MAIN_MENU = "ui.finish_regular_dialog.main_menu";

  // Finish dialog of a hidden-stuff level.
  static constexpr const char* UI_STUFF_FINISH_DIALOG_TITLE = "ui.stuff_finish_dialog.title";
  // The word order differs between the two finish dialogs: "ui.stuff_finish_dialog" here and
  // "ui.finish_regular_dialog" above. A search for "finish_dialog" finds only this group.
  static constexpr const char* UI_STUFF_FINISH_DIALOG_MAIN_MENU = "ui.stuff_finish_dialog.main_menu";

  // Fail dialog of a hidden-stuff level.
  static constexpr const char* UI_STUFF_FAIL_DIALOG_TITLE = "ui.stuff_fail_dialog.title";
  static constexpr const char* UI_STUFF_FAIL_DIALOG_DESCRIPTION = "ui.stuff_fail_dialog.description";
  static constexpr const char* UI_STUFF_FAIL_DIALOG_GET = "ui.stuff_fail_dialog.get";
  // The group's prefix "ui.stuff_fail_dialog." does not begin with "ui.fail_dialog.", but it does
  // contain "fail_dialog.", so select a dialog's keys by the start of the key and not by a
  // substring.
  static constexpr const char* UI_STUFF_FAIL_DIALOG_MAIN_MENU = "ui.stuff_fail_dialog.main_menu";

  // Fail dialog.
  static constexpr const char* UI_FAIL_DIALOG_TITLE = "ui.fail_dialog.title";
  static constexpr const char* UI_FAIL_DIALOG_GIVE_UP = "ui.fail_dialog.give_up";

  // Restart dialog.
  static constexpr const char* UI_RESTART_DIALOG_TITLE = "ui.restart_dialog.title";
  static constexpr const char* UI_RESTART_DIALOG_ADD = "ui.restart_dialog.add";
  static constexpr const char* UI_RESTART_DIALOG_BODY = "ui.restart_dialog.body";
  static constexpr const char* UI_RESTART_DIALOG_PLAY_AGAIN = "ui.restart_dialog.play_again";
  // The restart dialog has its own way of naming the same kinds of text as the finish dialogs:
  // "play_again" stands beside "main_menu" where the regular finish dialog has "next_level".
  static constexpr const char* UI_RESTART_DIALOG_MAIN_MENU = "ui.restart_dialog.main_menu";

  // Exit dialog.
  static constexpr const char* UI_EXIT_DIALOG_TITLE = "ui.exit_dialog.title";
  static constexpr const char* UI_EXIT_DIALOG_BODY = "ui.exit_dialog.body";
  // A complete alternative to "body", not an ending to add to it. Nothing in the key makes the
  // choice; the caller passes one constant or the other.
  static constexpr const char* UI_EXIT_DIALOG_BODY_NO_FINE = "ui.exit_dialog.body_no_fine";
  static constexpr const char* UI_EXIT_DIALOG_RETURN = "ui.exit_dialog.return";
  static constexpr const char* UI_EXIT_DIALOG_QUIT = "ui.exit_dialog.quit";

  // Lives dialog.
  static constexpr const char* UI_LIVES_DIALOG_TITLE = "ui.lives_dialog.title";
  static constexpr const char* UI_LIVES_DIALOG_TITLE_MORE = "ui.lives_dialog.title_more";
  // The lives titles and bodies come in matching sets: plain, "_more" and "_infinity". A title and
  // a body meant to appear together carry the same ending, so a further variant needs a key in
  // both sets.
  static constexpr const char* UI_LIVES_DIALOG_TITLE_INFINITY = "ui.lives_dialog.title_infinity";
  static constexpr const char* UI_LIVES_DIALOG_TIMER = "ui.lives_dialog.timer";
  static constexpr const char* UI_LIVES_DIALOG_BODY = "ui.lives_dialog.body";
  static constexpr const char* UI_LIVES_DIALOG_BODY_MORE = "ui.lives_dialog.body_more";
  static constexpr const char* UI_LIVES_DIALOG_BODY_INFINITY = "ui.lives_dialog.body_infinity";
  // The booster dialog has a "get_free" of its own, so the two texts can differ.
  static constexpr const char* UI_LIVES_DIALOG_GET_FREE = "ui.lives_dialog.get_free";
  static constexpr const char* UI_LIVES_DIALOG_GET = "ui.lives_dialog.get";

  // Lives.
  static constexpr const char* UI_LIVES_ALL = "ui.lives_all";
  // "ui.all_lives" and "ui.lives_all" differ only in word order and are two separate keys. Both
  // constants have the same type, so the compiler cannot notice one used for the other.
  static constexpr const char* UI_ALL_LIVES = "ui.all_lives";
  // The three keys of this group are the only "ui" keys with two segments; the others name a
  // screen, dialog or area in between. The market has another "infinity_lives" of its own.
  static constexpr const char* UI_INFINITY_LIVES = "ui.infinity_lives";

  // Booster dialog.
  static constexpr const char* UI_BOOSTER_DIALOG_TITLE = "ui.booster_dialog.title";
  static constexpr const char* UI_BOOSTER_DIALOG_BODY_TIME = "ui.booster_dialog.body_time";
  static constexpr const char* UI_BOOSTER_DIALOG_BODY_FIND = "ui.booster_dialog.body_find";
  // The three bodies differ by their last word and share one title key and one "get_free" key.
  static constexpr const char* UI_BOOSTER_DIALOG_BODY_PROJECTOR = "ui.booster_dialog.body_projector";
  static constexpr const char* UI_BOOSTER_DIALOG_GET_FREE = "ui.booster_dialog.get_free";

  // No-internet dialog.
  static constexpr const char* UI_NO_INTERNET_DIALOG_TITLE = "ui.no_internet_dialog.title";
  static constexpr const char* UI_NO_INTERNET_DIALOG_BODY = "ui.no_internet_dialog.body";
  // Unlike "play_again" in the restart dialog, this belongs to the connection notice; the keys are
  // not interchangeable.
  static constexpr const char* UI_NO_INTERNET_DIALOG_TRY_AGAIN = "ui.no_internet_dialog.try_again";

  // Rate-us dialog.
  static constexpr const char* UI_RATE_US_DIALOG_TITLE = "ui.rate_us_dialog.title";
  static constexpr const char* UI_RATE_US_DIALOG_BODY = "ui.rate_us_dialog.body";
  static constexpr const char* UI_RATE_US_DIALOG_RATE_US = "ui.rate_us_dialog.rate_us";
  // The two answers, "rate_us" and "maybe_later", are last segments under the dialog's own prefix,
  // so the first reads "ui.rate_us_dialog.rate_us" with the words repeated.
  static constexpr const char* UI_RATE_US_DIALOG_MAYBE_LATER = "ui.rate_us_dialog.maybe_later";

  // Ad-break notice.
  static constexpr const char* UI_AD_BREAK_DIALOG_TITLE = "ui.ad_break_dialog.title";

  // Offer dialogs.
  static constexpr const char* UI_NO_ADS_OFFER_DIALOG_BODY = "ui.no_ads_offer_dialog.body";
  static constexpr const char* UI_INFINITY_LIVES_OFFER_DIALOG_BODY = "ui.infinity_lives_offer_dialog.body";
  // The no-ads, infinity-lives and more-hints offers have a body key but no title key.
  static constexpr const char* UI_MORE_HINTS_OFFER_DIALOG_BODY = "ui.more_hints_offer_dialog.body";
  static constexpr const char* UI_NEWBIE_SET_OFFER_DIALOG_TITLE = "ui.newbie_set_offer_dialog.title";
  static constexpr const char* UI_SLEUTH_PACK_OFFER_DIALOG_TITLE = "ui.sleuth_pack_offer_dialog.title";
  // The newbie-set, sleuth-pack and detective-pack offers are the reverse: a title key and no body
  // key. Code that handles offers alike cannot count on both being there.
  static constexpr const char* UI_DETECTIVE_PACK_OFFER_DIALOG_TITLE = "ui.detective_pack_offer_dialog.title";
  static constexpr const char* UI_REGULAR_OFFER_DIALOG_TITLE = "ui.regular_offer_dialog.title";
  static constexpr const char* UI_REGULAR_OFFER_DIALOG_BODY = "ui.regular_offer_dialog.body";
  // The regular offer is the only one here with a title, a body and a "play" text.
  static constexpr const char* UI_REGULAR_OFFER_DIALOG_PLAY = "ui.regular_offer_dialog.play";
  static constexpr const char* UI_STUFF_OFFER_DIALOG_BODY = "ui.stuff_offer_dialog.body";
  // The hidden-stuff offer has a body and a "play" text but no title.
  static constexpr const char* UI_STUFF_OFFER_DIALOG_PLAY = "ui.stuff_offer_dialog.play";

  // First-level tutorial.
  static constexpr const char* UI_TUTORIAL_REGULAR_STEP_ZOOM_HINT = "ui.tutorial_regular.step_zoom.hint";
  static constexpr const char* UI_TUTORIAL_REGULAR_STEP_CAT_HINT = "ui.tutorial_regular.step_cat.hint";
  static constexpr const char* UI_TUTORIAL_REGULAR_STEP_TIMER_HINT = "ui.tutorial_regular.step_timer.hint";
  // Tutorial keys go one level deeper than most dialog keys: the step is a segment and "hint"
  // hangs below it, as in "ui.tutorial_regular.step_booster.hint".
  static constexpr const char* UI_TUTORIAL_REGULAR_STEP_BOOSTER_HINT = "ui.tutorial_regular.step_booster.hint";

  // Market.
  static constexpr const char* UI_MARKET_TITLE = "ui.market.title";
  static constexpr const char* UI_MARKET_SALES = "ui.market.sales";
  static constexpr const char* UI_MARKET_BUNDLES = "ui.market.bundles";
  static constexpr const char* UI_MARKET_BOOSTERS = "ui.market.boosters";
  static constexpr const char* UI_MARKET_NO_ADS = "ui.market.no_ads";
  // "ui.market.no_ads" is a text and also the parent of this key. A table laid out as a tree would
  // need that node to hold both a text and a child, whereas a flat table has no such conflict.
  static constexpr const char* UI_MARKET_NO_ADS_DESCRIPTION = "ui.market.no_ads.description";
  // Spelled "newby" here and "newbie" in the offer dialog's key; each string has to be used
  // exactly as written.
  static constexpr const char* UI_MARKET_NEWBY_DISCOUNT = "ui.market.newby_discount";
  static constexpr const char* UI_MARKET_MORE_HINTS = "ui.market.more_hints";
  static constexpr const char* UI_MARKET_INFINITY_LIVES = "ui.market.infinity_lives";
  static constexpr const char* UI_MARKET_SLEUTH_PACK = "ui.market.sleuth_pack";
  // The market's pack names are separate keys from the offer dialogs' titles, so a renamed pack
  // needs both texts changed.
  static constexpr const char* UI_MARKET_DETECTIVE_PACK = "ui.market.detective_pack";

  // Short common words and unit letters.
  static constexpr const char* SIMPLE_LOADING = "simple.loading";
  static constexpr const char* SIMPLE_ACCEPT = "simple.accept";
  // Not the same key as "simple.seconds.short" below, which belongs to the set of hours, minutes
  // and seconds.
  static constexpr const char* SIMPLE_SEC = "simple.sec";
  static constexpr const char* SIMPLE_HOURS_SHORT = "simple.hours.short";
  static constexpr const char* SIMPLE_MINUTES_SHORT = "simple.minutes.short";
  // The unit keys put the unit first and the form last, which leaves room for other forms beside
  // "short".
  static constexpr const char* SIMPLE_SECONDS_SHORT = "simple.seconds.short";

  // Hidden-stuff groups and their members; their texts carry a plural block {:p:one|many:p:}.
  static constexpr const char* ITEM_STUFF_BAKERY = "item.stuff.bakery";
  // A member's key is its group's key plus one segment, so dropping the last segment gives the
  // group: "item.stuff.bakery.pastry" becomes "item.stuff.bakery", which has a text of its own.
  static constexpr const char* ITEM_STUFF_BAKERY_PASTRY = "item.stuff.bakery.pastry";
  static constexpr const char* ITEM_STUFF_BAKERY_CINNAMONROLL = "item.stuff.bakery.cinnamonroll";
  static constexpr const char* ITEM_STUFF_BAKERY_PRETZEL = "item.stuff.bakery.pretzel";
  static constexpr const char* ITEM_STUFF_BAKERY_DONUT = "item.stuff.bakery.donut";
  static constexpr const char* ITEM_STUFF_BAKERY_MUFFIN = "item.stuff.bakery.muffin";
  static constexpr const char* ITEM_STUFF_BAKERY_CROISSANT = "item.stuff.bakery.croissant";
  static constexpr const char* ITEM_STUFF_BERRIES = "item.stuff.berries";
  static constexpr const char* ITEM_STUFF_BERRIES_BLUEBERRY = "item.stuff.berries.blueberry";
  static constexpr const char* ITEM_STUFF_BERRIES_CURRANT = "item.stuff.berries.currant";
  static constexpr const char* ITEM_STUFF_BERRIES_GRAPE = "item.stuff.berries.grape";
  // Compound names are mostly run together in this table, as in "seabuckthorn", "cinnamonroll" and
  // "alarmclock", with no underscore to mark the parts.
  static constexpr const char* ITEM_STUFF_BERRIES_SEABUCKTHORN = "item.stuff.berries.seabuckthorn";
  static constexpr const char* ITEM_STUFF_BERRIES_CHERRY = "item.stuff.berries.cherry";
  static constexpr const char* ITEM_STUFF_BERRIES_STRAWBERRY = "item.stuff.berries.strawberry";
  static constexpr const char* ITEM_STUFF_BERRIES_RASPBERRY = "item.stuff.berries.raspberry";
  static constexpr const char* ITEM_STUFF_BIRDS = "item.stuff.birds";
  static constexpr const char* ITEM_STUFF_BIRDS_PARROT = "item.stuff.birds.parrot";
  static constexpr const char* ITEM_STUFF_BIRDS_SEAGULL = "item.stuff.birds.seagull";
  static constexpr const char* ITEM_STUFF_BIRDS_PELICAN = "item.stuff.birds.pelican";
  static constexpr const char* ITEM_STUFF_BIRDS_TOUCAN = "item.stuff.birds.toucan";
  static constexpr const char* ITEM_STUFF_BIRDS_PIGEON = "item.stuff.birds.pigeon";
  static constexpr const char* ITEM_STUFF_BIRDS_DUCK = "item.stuff.birds.duck";
  // Some groups have no member keys at all, such as this one, "item.stuff.cups" and
  // "item.stuff.key"; only the group's own text can be looked up.
  static constexpr const char* ITEM_STUFF_BUTTERFLY = "item.stuff.butterfly";
  // A different key from "item.stuff.different.camera" further down, which has its own text.
  static constexpr const char* ITEM_STUFF_CAMERA = "item.stuff.camera";
  static constexpr const char* ITEM_STUFF_CANDY = "item.stuff.candy";
  // The candy, cattreat, jewelry and leaf groups each list a single member, yet group and member
  // still have separate texts.
  static constexpr const char* ITEM_STUFF_CANDY_LOLLYPOP = "item.stuff.candy.lollypop";
  static constexpr const char* ITEM_STUFF_CATTREAT = "item.stuff.cattreat";
  static constexpr const char* ITEM_STUFF_CATTREAT_FISH = "item.stuff.cattreat.fish";
  static constexpr const char* ITEM_STUFF_CHANCELLERY = "item.stuff.chancellery";
  static constexpr const char* ITEM_STUFF_CHANCELLERY_QUILL = "item.stuff.chancellery.quill";
  static constexpr const char* ITEM_STUFF_CHANCELLERY_SCISSORS = "item.stuff.chancellery.scissors";
  static constexpr const char* ITEM_STUFF_CHANCELLERY_TRIANGLE = "item.stuff.chancellery.triangle";
  static constexpr const char* ITEM_STUFF_CHANCELLERY_PAINTBRUSH = "item.stuff.chancellery.paintbrush";
  static constexpr const char* ITEM_STUFF_CHANCELLERY_PIN = "item.stuff.chancellery.pin";
  static constexpr const char* ITEM_STUFF_CHANCELLERY_GLUE = "item.stuff.chancellery.glue";
  static constexpr const char* ITEM_STUFF_CLOCK = "item.stuff.clock";
  static constexpr const char* ITEM_STUFF_CLOCK_ALARMCLOCK = "item.stuff.clock.alarmclock";
  static constexpr const char* ITEM_STUFF_CLOCK_HOURGLASS = "item.stuff.clock.hourglass";
  static constexpr const char* ITEM_STUFF_CLOCK_WRISTWATCH = "item.stuff.clock.wristwatch";
  static constexpr const char* ITEM_STUFF_CUPS = "item.stuff.cups";
  static constexpr const char* ITEM_STUFF_FLOWER = "item.stuff.flower";
  static constexpr const char* ITEM_STUFF_ICECREAM = "item.stuff.icecream";
  static constexpr const char* ITEM_STUFF_JEWELRY = "item.stuff.jewelry";
  static constexpr const char* ITEM_STUFF_JEWELRY_COMB = "item.stuff.jewelry.comb";
  static constexpr const char* ITEM_STUFF_KEY = "item.stuff.key";
  static constexpr const char* ITEM_STUFF_LEAF = "item.stuff.leaf";
  static constexpr const char* ITEM_STUFF_LEAF_CLOVER = "item.stuff.leaf.clover";
  static constexpr const char* ITEM_STUFF_MUSHROOM = "item.stuff.mushroom";
  // Here the underscores are part of a single segment, so this is a group key and not a member of
  // "item.stuff.pots".
  static constexpr const char* ITEM_STUFF_POTS_WITH_PLANTS = "item.stuff.pots_with_plants";
  static constexpr const char* ITEM_STUFF_SHELL = "item.stuff.shell";
  static constexpr const char* ITEM_STUFF_SHOES = "item.stuff.shoes";
  static constexpr const char* ITEM_STUFF_SHOES_BOOT = "item.stuff.shoes.boot";
  static constexpr const char* ITEM_STUFF_SHOES_SNEAKER = "item.stuff.shoes.sneaker";
  // The member "shoe" and the group "shoes" are separate keys that differ by more than the plural:
  // the member carries the extra segment.
  static constexpr const char* ITEM_STUFF_SHOES_SHOE = "item.stuff.shoes.shoe";
  // "item.stuff.shoes.boot" is also the beginning of this string although the two are siblings. A
  // test for members by prefix has to include the final ".", as in "item.stuff.shoes.".
  static constexpr const char* ITEM_STUFF_SHOES_BOOTIE = "item.stuff.shoes.bootie";
  static constexpr const char* ITEM_STUFF_SHOPPINGBAGS = "item.stuff.shoppingbags";
  static constexpr const char* ITEM_STUFF_TOOL = "item.stuff.tool";
  static constexpr const char* ITEM_STUFF_TOOL_SCREWDRIVER = "item.stuff.tool.screwdriver";
  static constexpr const char* ITEM_STUFF_TOOL_SAW = "item.stuff.tool.saw";
  static constexpr const char* ITEM_STUFF_TOOL_HAMMER = "item.stuff.tool.hammer";
  static constexpr const char* ITEM_STUFF_TOOL_AXE = "item.stuff.tool.axe";
  static constexpr const char* ITEM_STUFF_TOOL_WRENCH = "item.stuff.tool.wrench";
  static constexpr const char* ITEM_STUFF_TOOL_PLIERS = "item.stuff.tool.pliers";

  // Hidden-stuff objects without a group.
  static constexpr const char* ITEM_STUFF_SINGLE_APPLE = "item.stuff.single.apple";
  // "single" stands where a group name would, but no "item.stuff.single" key is listed. Dropping
  // the last segment, which finds the group for a bakery item, gives a key without a constant
  // here.
  static constexpr const char* ITEM_STUFF_SINGLE_AVOCADO = "item.stuff.single.avocado";
  static constexpr const char* ITEM_STUFF_SINGLE_CARROT = "item.stuff.single.carrot";
  static constexpr const char* ITEM_STUFF_SINGLE_CHILI = "item.stuff.single.chili";
  static constexpr const char* ITEM_STUFF_SINGLE_EGGPLANT = "item.stuff.single.eggplant";
  static constexpr const char* ITEM_STUFF_SINGLE_LADYBUG = "item.stuff.single.ladybug";
  static constexpr const char* ITEM_STUFF_SINGLE_PEACH = "item.stuff.single.peach";
  static constexpr const char* ITEM_STUFF_SINGLE_PEAR = "item.stuff.single.pear";
  static constexpr const char* ITEM_STUFF_SINGLE_PINE = "item.stuff.single.pine";
  static constexpr const char* ITEM_STUFF_SINGLE_PUMPKIN = "item.stuff.single.pumpkin";

  // More hidden-stuff objects without a group.
  static constexpr const char* ITEM_STUFF_DIFFERENT_SATURN = "item.stuff.different.saturn";
  // "different" works like "single": a segment that only holds its members apart and has no
  // constant itself.
  static constexpr const char* ITEM_STUFF_DIFFERENT_CHANDELIER = "item.stuff.different.chandelier";
  static constexpr const char* ITEM_STUFF_DIFFERENT_MUG = "item.stuff.different.mug";
  static constexpr const char* ITEM_STUFF_DIFFERENT_CROWN = "item.stuff.different.crown";
  static constexpr const char* ITEM_STUFF_DIFFERENT_UKULELE = "item.stuff.different.ukulele";
  static constexpr const char* ITEM_STUFF_DIFFERENT_SWORD = "item.stuff.different.sword";
  static constexpr const char* ITEM_STUFF_DIFFERENT_CAMERA = "item.stuff.different.camera";
  static constexpr const char* ITEM_STUFF_DIFFERENT_SOCK = "item.stuff.different.sock";
  static constexpr const char* ITEM_STUFF_DIFFERENT_BOTTLE = "item.stuff.different.bottle";
  static constexpr const char* ITEM_STUFF_DIFFERENT_TELEPHONE = "item.stuff.different.telephone";
  static constexpr const char* ITEM_STUFF_DIFFERENT_BOOK = "item.stuff.different.book";
  static constexpr const char* ITEM_STUFF_DIFFERENT_TEAPOT = "item.stuff.different.teapot";
  static constexpr const char* ITEM_STUFF_DIFFERENT_GLASSES = "item.stuff.different.glasses";
  static constexpr const char* ITEM_STUFF_DIFFERENT_BONE = "item.stuff.different.bone";
  static constexpr const char* ITEM_STUFF_DIFFERENT_POTION = "item.stuff.different.potion";
  static constexpr const char* ITEM_STUFF_DIFFERENT_BOW = "item.stuff.different.bow";
  static constexpr const char* ITEM_STUFF_DIFFERENT_BALL = "item.stuff.different.ball";
  static constexpr const char* ITEM_STUFF_DIFFERENT_LAMP = "item.stuff.different.lamp";

  // The loading view's hint and the start-up menu screen.
  static constexpr const char* UI_LOADING_HINT = "ui.loading.hint";
  // Shares the "ui.main_screen." prefix with the main screen group near the top, so the constants
  // for that prefix are found in two places.
  static constexpr const char* UI_MAIN_SCREEN_TITLE = "ui.main_screen.title";
  static constexpr const char* UI_MAIN_SCREEN_SUBTITLE = "ui.main_screen.subtitle";

  // The animals of the regular levels.
  static constexpr const char* ITEM_ANIMAL_CAT = "item.animal.cat";
  static constexpr const char* ITEM_ANIMAL_RABBIT = "item.animal.rabbit";
  static constexpr const char* ITEM_ANIMAL_FROG = "item.animal.frog";
  // One animal, under "item.animal"; the group "item.stuff.birds" is a separate key with its own
  // members.
  static constexpr const char* ITEM_ANIMAL_BIRD = "item.animal.bird";
  static constexpr const char* ITEM_ANIMAL_MOUSE = "item.animal.mouse";
  // "item.animal" has no constant of its own, so these keys have no group text to fall back on.
  static constexpr const char* ITEM_ANIMAL_SHEEP = "item.animal.sheep";
};

}  // namespace game
