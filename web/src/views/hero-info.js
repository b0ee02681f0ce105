// The selected hero's record: portrait, names, primary attribute, attack and the four skills, as the data holds them.
import { byId, el, replaceChildren } from '../dom.js';
import { currentLanguage, localName, t } from '../language.js';
import { unchangedSince } from './unchanged.js';

const skillNumbers = [1, 2, 3, 4];
const skillLevels = [1, 2, 3, 4];
const qualityLabels = { 1: 'strength', 2: 'agility', 3: 'intelligence' };

export class HeroInfo {
  constructor(session) {
    this.session = session;
    this.records = new Map();  // a hero's record does not change while the page is open
  }

  heroRecord(sn) {
    if (!this.records.has(sn)) this.records.set(sn, this.session.core.hero(sn));
    return this.records.get(sn);
  }

  render(state) {
    const sn = state.build.hero;
    if (unchangedSince(this, sn)) return;
    const listed = this.session.heroRecord(sn);
    if (!listed) {
      replaceChildren(byId('hero-info'));
      return;
    }
    let hero;
    try {
      hero = this.heroRecord(sn);
    } catch (error) {
      // a record the core cannot read: its reason in place of the panel, the rest of the page goes on
      replaceChildren(byId('hero-info'), el('p', { class: 'failures', lang: 'zh-CN', text: error?.message ?? String(error) }));
      return;
    }
    const english = currentLanguage() === 'en';
    const quality = qualityLabels[hero.HeroQuality];
    replaceChildren(byId('hero-info'),
      el('div', { class: 'hero-head' },
        el('img', { src: listed.portrait, alt: '', width: 64, height: 64 }),
        el('div', {},
          el('p', { class: 'hero-name', text: localName(hero.HeroName, hero.HeroNameEn) }),
          el('p', { class: 'hero-title', text: english ? hero.HeroTitleEn || hero.HeroTitleCN : hero.HeroTitleCN }),
          el('p', { text: `${t('primaryAttribute')}: ${quality ? t(quality) : '—'}` }),
          el('p', { text: `${t('attackRange')}: ${hero.AttackRange}` }))),
      el('ul', { class: 'skills', lang: 'zh-CN' }, skillNumbers.filter((n) => hero[`Skill${n}Name`]).map((n) => el('li', {},
        el('details', {},
          el('summary', { text: hero[`Skill${n}Name`] }),
          el('p', { text: hero[`Skill${n}Introduce`] }),
          hero[`Skill${n}Note`] ? el('p', { class: 'note', text: hero[`Skill${n}Note`] }) : null,
          el('ol', {}, skillLevels.filter((level) => hero[`Skill${n}Level${level}`])
            .map((level) => el('li', { text: hero[`Skill${n}Level${level}`] }))))))));
  }
}
