// A table of figures, one row per build (a level, a hero): the columns are the stats fields the core reports.
import { el } from '../dom.js';
import { t } from '../language.js';
import { fieldValue, numberText } from './figures.js';

export const tableColumns = [
  ['hp', 'hero.HP'], ['mp', 'hero.MP'], ['strength', 'hero.Strength'], ['agility', 'hero.Agility'],
  ['intelligence', 'hero.Intelligence'], ['damageMin', 'hero.DamageMin'], ['damageMax', 'hero.DamageMax'],
  ['totalArmor', 'hero.TotalArmor'], ['attackInterval', 'hero.AttackInterval'], ['moveSpeed', 'hero.TotalMoveSpeed'],
  ['dps', 'derived.dps'], ['ehp', 'derived.ehp'],
];

export function figureTable(firstHeader, rows, className) {
  return el('div', { class: 'table-scroll', tabindex: '0', role: 'region', 'aria-label': t(className) },
    el('table', { class: className },
      el('thead', {}, el('tr', {}, el('th', { scope: 'col', text: t(firstHeader) }),
        tableColumns.map(([label]) => el('th', { scope: 'col', text: t(label) })))),
      el('tbody', {}, rows.map(({ head, stats }) => el('tr', {}, el('th', { scope: 'row' }, head),
        tableColumns.map(([, path]) => el('td', { dataset: { field: path },
          text: numberText(stats ? fieldValue(stats, path) : null) })))))));
}
