// Every hero with the current level, items and extras, in the order the core sorts them; a row's button selects it.
import { el, replaceChildren } from '../dom.js';
import { localName, t } from '../language.js';
import { figureTable } from './figure-table.js';

const sortFields = [['dps', 'DPS'], ['ehp', 'EHP'], ['heroSN', 'HeroSN'], ['hp', 'HP'], ['mp', 'MP'], ['damage', 'Damage'],
  ['armor', 'Armor'], ['attackInterval', 'AttackInterval'], ['moveSpeed', 'MoveSpeed']];

export class RankingTab {
  constructor(session) {
    this.session = session;
    this.sortField = 'DPS';
  }

  render(panel) {
    const rows = this.session.core.ranking(this.sortField);
    const chooser = el('select', { id: 'ranking-sort', onchange: (event) => {
      this.sortField = event.target.value;
      this.render(panel);
    } }, sortFields.map(([label, field]) => el('option', { value: field, selected: field === this.sortField,
      text: t(label) })));
    replaceChildren(panel, el('label', { class: 'inline', for: 'ranking-sort', text: t('sortBy') }), chooser,
      figureTable('heroes', rows.map((row) => {
        const listed = this.session.heroRecord(row.HeroSN);
        return {
          head: el('button', { type: 'button', class: 'link', dataset: { sn: row.HeroSN },
            text: listed ? localName(listed.name, listed.nameEn) : row.HeroName,
            onclick: () => this.session.run((core) => core.selectHero(row.HeroSN)) }),
          stats: row.hero ? row : null,
        };
      }), 'rankingTable'));
  }
}
