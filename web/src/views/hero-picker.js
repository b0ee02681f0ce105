// Taverns in a row, the tavern in front's heroes as portraits: a click selects, as the session's commands do.
import { byId, el, replaceChildren } from '../dom.js';
import { localName } from '../language.js';
import { unchangedSince } from './unchanged.js';
import { frontButtons } from './front-buttons.js';

export class HeroPicker {
  constructor(session) {
    this.session = session;
  }

  render(state) {
    if (unchangedSince(this, state.tavern, state.build.hero)) return;
    const { taverns } = this.session.records;
    replaceChildren(byId('taverns'), frontButtons(taverns, {
      numberOf: (tavern) => tavern.tavern,
      numberedLabel: 'tavern',
      isFront: (tavern) => tavern.tavern === state.tavern,
      hintOf: (tavern) => localName(tavern.hint, tavern.hintEn),
      bringToFront: (tavern) => this.session.run((core) => core.selectTavern(tavern.tavern)),
    }));
    const front = taverns.find((tavern) => tavern.tavern === state.tavern) ?? taverns[0];
    replaceChildren(byId('hero-list'), (front?.heroes ?? []).map((hero) => el('button', {
      type: 'button',
      class: 'hero-card',
      'aria-pressed': String(hero.sn === state.build.hero),
      dataset: { sn: hero.sn },
      onclick: () => this.session.run((core) => core.selectHero(hero.sn)),
    }, el('img', { src: hero.portrait, alt: '', width: 48, height: 48, loading: 'lazy' }),
    el('span', { text: localName(hero.name, hero.nameEn) }))));
  }
}
