// The best items for a budget, searched in a Web Worker with progress and cancel; the answer stands beside the
// current build and is applied with one click (and undone like any change).
import { el, replaceChildren } from '../dom.js';
import { localName, t } from '../language.js';
import { typedNumber } from '../typed-number.js';
import { OptimizerClient } from '../optimizer-client.js';
import { fieldValue, numberText } from './figures.js';
import { tableColumns } from './figure-table.js';

const goals = [['dps', 'dps'], ['ehp', 'ehp'], ['hp', 'hp'], ['mp', 'mp'], ['armor', 'armor'],
  ['attackspeed', 'attackSpeed'], ['attackinterval', 'attackInterval'], ['damage', 'damagePerHit'],
  ['hpregen', 'hpRegen'], ['mpregen', 'mpRegen'], ['movespeed', 'moveSpeed']];
const slotCounts = [6, 5, 4, 3, 2, 1];

export class OptimizerTab {
  constructor(session) {
    this.session = session;
    this.client = new OptimizerClient(session.bundleBytes);
    this.form = { budget: '3000', goal: 'dps', slots: 6 };
    this.answer = null;      // {result} | {refusal} | {cancelled}
    this.searchedBuild = null;
    this.progress = null;
  }

  render(panel, state) {
    this.panel = panel;
    this.state = state;
    const field = (id, label, control) => el('div', { class: 'field' }, el('label', { for: id, text: t(label) }), control);
    const budget = el('input', { id: 'optimizer-budget', type: 'text', inputmode: 'numeric', value: this.form.budget,
      oninput: (event) => { this.form.budget = event.target.value; } });
    const goal = el('select', { id: 'optimizer-goal', onchange: (event) => { this.form.goal = event.target.value; } },
      goals.map(([value, label]) => el('option', { value, selected: value === this.form.goal, text: t(label) })));
    const slots = el('select', { id: 'optimizer-slots', onchange: (event) => { this.form.slots = Number(event.target.value); } },
      slotCounts.map((count) => el('option', { value: count, selected: count === this.form.slots, text: String(count) })));
    const running = this.client.running;
    replaceChildren(panel,
      el('form', { class: 'optimizer-form', onsubmit: (event) => { event.preventDefault(); this.search(); } },
        field('optimizer-budget', 'budget', budget), field('optimizer-goal', 'goal', goal),
        field('optimizer-slots', 'slots', slots),
        el('div', { class: 'buttons' },
          el('button', { type: 'submit', id: 'optimizer-run', disabled: running, text: t('search') }),
          el('button', { type: 'button', id: 'optimizer-cancel', disabled: !running, text: t('cancel'),
            onclick: () => this.client.cancel() }))),
      el('p', { id: 'optimizer-status', role: 'status', 'aria-live': 'polite', text: this.statusText() }),
      this.answer?.result ? this.comparison(this.answer.result) : null);
  }

  statusText() {
    if (this.client.running) return `${t('searching')} ${Math.floor((this.progress ?? 0) * 100)}%`;
    if (!this.answer) return '';
    if (this.answer.cancelled || this.answer.result?.cancelled) return t('cancelled');
    if (this.answer.refusal) return this.answer.refusal;
    return this.answer.result.found ? '' : t('nothingFound');
  }

  async search() {
    const { build } = this.state;
    this.searchedBuild = build;
    this.progress = 0;
    const options = { budget: typedNumber(this.form.budget), goal: this.form.goal, slots: this.form.slots };
    const finished = this.client.run(build, options, (shareDone) => {
      this.progress = shareDone;
      this.panel.querySelector('#optimizer-status').textContent = this.statusText();
    });
    this.answer = null;
    this.render(this.panel, this.state);
    this.panel.querySelector('#optimizer-cancel').focus();
    this.answer = await finished;
    this.render(this.panel, this.session.state);
    this.panel.querySelector('#optimizer-run')?.focus();
  }

  itemList(items) {
    return el('ul', { class: 'item-list' }, items.filter((sn) => sn).map((sn) => {
      const item = this.session.itemRecord(sn);
      return el('li', { dataset: { sn } }, item ? el('img', { src: item.picture, alt: '', width: 32, height: 32 }) : null,
        el('span', { text: item ? localName(item.name, item.nameEn) : String(sn) }));
    }));
  }

  // The answer's figures, as the core reports them with it, beside the current build's.
  figuresSideBySide(result) {
    const shown = tableColumns.filter(([, path]) => fieldValue(result, path) !== undefined);
    return el('div', { class: 'table-scroll' }, el('table', { class: 'side-by-side' },
      el('thead', {}, el('tr', {}, el('td'), el('th', { scope: 'col', text: t('currentBuild') }),
        el('th', { scope: 'col', text: t('bestBuild') }))),
      el('tbody', {}, shown.map(([label, path]) => el('tr', {}, el('th', { scope: 'row', text: t(label) }),
        el('td', { text: numberText(fieldValue(this.state.stats, path)) }),
        el('td', { dataset: { field: path }, text: numberText(fieldValue(result, path)) }))))));
  }

  comparison(result) {
    if (!result.found) return null;
    const current = this.state.build;
    const items = [...result.inventory, 0, 0, 0, 0, 0, 0].slice(0, 6);
    return el('div', { class: 'comparison', id: 'optimizer-result' },
      el('section', {}, el('h3', { text: t('currentBuild') }), this.itemList(current.items),
        el('p', { text: `${t('price')}: ${this.state.stats?.items?.PriceTotal ?? '—'}` })),
      el('section', {}, el('h3', { text: t('bestBuild') }), this.itemList(result.inventory),
        el('p', { text: `${t('price')}: ${result.price}` }),
        el('p', { text: `${t('goalValue')}: ${result.value ?? '—'}`, dataset: { field: 'value' } }),
        el('p', { text: result.proven ? t('proven') : t('notProven') })),
      this.figuresSideBySide(result),
      el('div', {}, el('button', { type: 'button', id: 'optimizer-apply', text: t('apply'),
        onclick: () => this.session.run((core) => core.apply({ ...this.searchedBuild, items })) })));
  }
}
