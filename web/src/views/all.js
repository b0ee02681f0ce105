import { HeroPicker } from './hero-picker.js';
import { HeroInfo } from './hero-info.js';
import { LevelControls } from './level-controls.js';
import { Figures } from './figures.js';
import { Inventory } from './inventory.js';
import { Shops } from './shops.js';
import { Extras } from './extras.js';
import { Analysis } from './analysis.js';
import { HistoryControls } from './history-controls.js';

export function createViews(session) {
  for (const View of [HeroPicker, HeroInfo, LevelControls, Figures, Inventory, Shops, Extras, Analysis, HistoryControls])
    session.addView(new View(session));
}
